// Window titles as the program keeps them: valid UTF-8, cut where a 255-byte buffer cuts them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace k3 {

// Room for a title's characters in a 255-byte buffer that also holds the terminator.
inline constexpr std::size_t 标题最大字节数 = 254;

// Makes a title read from the desktop fit the program: bytes that are not valid UTF-8 become
// U+FFFD, and the title is cut after the last whole character whose GBK bytes (a character GBK
// lacks counts as its one-byte "?") still fit in 标题最大字节数.
std::string 规整窗口标题(std::string_view 原文);

} // namespace k3
