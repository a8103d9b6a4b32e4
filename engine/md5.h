// MD5 of a byte string, from whichever cryptography library the system offers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace k3 {

std::array<std::uint8_t, 16> 算MD5(std::string_view 字节);

} // namespace k3
