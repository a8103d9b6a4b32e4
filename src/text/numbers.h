// Numbers written as text: the integer value of a text, decimal text and the %.13g form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace k3 {

// Optional leading blanks and sign, then decimal digits; 0 when there are none. Values beyond
// the 32-bit range are clamped to it rather than wrapped.
std::int32_t 到整数(std::string_view 文本);

// The same reading without the 32-bit clamp, for callers that work on wider values.
std::int64_t 到长整数(std::string_view 文本);

// Plain decimal, with "-" when negative.
std::string 整数到文本(std::int64_t 值);

// The "%.13g" form of a double.
std::string 双精度到文本(double 值);

} // namespace k3
