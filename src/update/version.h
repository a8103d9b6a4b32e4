// Version texts read as numbers, the way the update check compares them.
#pragma once

#include <cstddef>
#include <string_view>

namespace k3 {

// The leading decimal number of the text (optional blanks and sign, digits, a point and digits) as
// a single-precision number; 0 when the text starts with none. "1.410" reads 1.41, "1.4.1" 1.4.
float 版本数值(std::string_view 文本);

// The longest version text taken as one; anything longer is no version.
inline constexpr std::size_t 版本文本上限 = 32;

// A version as publishers write them: one to four groups of digits separated by single points
// ("1.5", "1.41", "2.0.3"), at most 版本文本上限 bytes, nothing around it. An announced text that
// is not one offers no update.
bool 是版本文本(std::string_view 文本);

} // namespace k3
