// The texts in X11 window properties other programs set: the class of WM_CLASS and a title in
// UTF8_STRING or in Latin-1 (STRING), decoded without the X server so that they can be tested.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

// The class part of a WM_CLASS value ("instance\0class\0"), at most 标题最大字节数 bytes; empty
// when the value has no class part.
std::string WM_CLASS类名(std::string_view 值);

// A title property's bytes as the program keeps titles (规整窗口标题): UTF-8 as they are,
// Latin-1 (STRING, and any other type) converted first.
std::string X11标题文本(std::string_view 字节, bool 是UTF8);

} // namespace k3
