// Version texts read as numbers, the way the update check compares them.
#pragma once

#include <string_view>

namespace k3 {

// The leading decimal number of the text (optional blanks and sign, digits, a point and digits) as
// a single-precision number; 0 when the text starts with none. "1.410" reads 1.41, "1.4.1" 1.4.
float 版本数值(std::string_view 文本);

} // namespace k3
