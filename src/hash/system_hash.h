// The calls each system's cryptography library answers: a whole digest of some bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace k3 {

enum class 散列算法 { MD5, SHA256 };

// Writes the digest into `出`, whose size is the digest's; false when the system failed.
bool 系统散列(散列算法 算法, std::string_view 字节, std::span<std::uint8_t> 出);

// The same for MD5 alone, in a file of its own: a program that needs only MD5 (the plan seeds)
// then links nothing else of the library.
bool 系统MD5(std::string_view 字节, std::span<std::uint8_t> 出);

} // namespace k3
