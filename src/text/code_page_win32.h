// Text between a Windows code page and the UTF-16 of the wide Windows functions.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

constexpr unsigned 代码页UTF8 = 65001; // CP_UTF8

// Bytes in `代码页` to UTF-16; what is not valid there becomes U+FFFD.
std::wstring 宽化(std::string_view 文本, unsigned 代码页 = 代码页UTF8);

// The same, strictly: false, and `出` unspecified, when any byte is not valid in `代码页`.
bool 无误宽化(std::string_view 文本, unsigned 代码页, std::wstring& 出);

// UTF-16 to bytes in `代码页`; what the page cannot hold becomes its default character.
std::string 窄化(std::wstring_view 宽文本, unsigned 代码页 = 代码页UTF8);

} // namespace k3
