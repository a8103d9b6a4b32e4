// Seeds made from names: MD5 over the GBK bytes of a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace k3 {

// MD5 of the text's GBK bytes as 32 lower-case hex digits.
std::string 取MD5(std::string_view utf8);

// First 8 hex digits as unsigned, reinterpreted as signed 32 bits, then its absolute value
// (−2147483648 stays as it is).
std::int32_t 计划员种子(std::string_view 计划员);

// First 6 hex digits as an unsigned number: 0 … 16777215.
std::int32_t 计划种子(std::string_view 计划名);

} // namespace k3
