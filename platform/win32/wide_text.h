// UTF-8 text to and from the UTF-16 that the wide Windows functions take.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

std::wstring 宽化(std::string_view UTF8文本);
std::string 窄化(std::wstring_view 宽文本);

} // namespace k3
