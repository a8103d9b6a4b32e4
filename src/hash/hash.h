// MD5 and SHA-256 of byte strings, from whichever cryptography library the system offers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace k3 {

// MD5 of the bytes; all zeros when the system could not compute it.
std::array<std::uint8_t, 16> 算MD5(std::string_view 字节);

// SHA-256 of the bytes as 64 lower-case hex digits; an empty text when the system could not
// compute it, which never equals a digest.
std::string 取SHA256(std::string_view 字节);

} // namespace k3
