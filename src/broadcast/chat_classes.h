// Which window classes count as chat windows: a list the user may set, the messengers' own
// classes when the user set none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace k3 {

// The window classes of the two messengers' chat windows on Windows.
inline constexpr std::string_view QQ窗口类名 = "TXGuiFoundation";
inline constexpr std::string_view 微信窗口类名 = "ChatWnd";
// The class part of WM_CLASS that QQ's native Linux build gives its windows.
inline constexpr std::string_view Linux版QQ类名 = "QQ";

// The classes listed when no usable list is set: the two Windows classes, and on X11 also the
// Linux build's.
std::vector<std::string> 默认聊天窗口类名表();

// The class names of a list written as one line: names separated by commas (ASCII or
// full-width), blanks around a name dropped, empty names and repeats left out, the order kept.
// Falls back to 默认聊天窗口类名表 when no name is left.
std::vector<std::string> 解析聊天窗口类名表(std::string_view 文本);

// True when the class name is exactly (byte for byte, letter case included) one of the list's.
bool 是聊天窗口类名(std::string_view 类名, const std::vector<std::string>& 类名表);

} // namespace k3
