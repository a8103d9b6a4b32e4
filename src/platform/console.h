// Writing a program's UTF-8 texts to its standard output and error.
#pragma once

#include <string_view>

namespace k3 {

enum class 标准流 { 输出, 错误 };

// Writes the UTF-8 text to the stream and flushes it; true when all of it went out. A file or a
// pipe gets the bytes as they are; a Windows console gets the characters, whatever its code page.
bool 写标准流(标准流 流, std::string_view 文本);

} // namespace k3
