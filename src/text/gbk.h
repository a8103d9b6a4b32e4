// Conversion between the program's UTF-8 texts and GBK bytes, where GBK is observable.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

// UTF-8 to GBK. A character that GBK cannot hold, or a byte that is not valid UTF-8, becomes "?".
std::string 转GBK(std::string_view utf8);

// GBK to UTF-8. A byte sequence that is not valid GBK becomes U+FFFD.
std::string 转UTF8(std::string_view gbk);

// Number of bytes the text takes in GBK.
std::size_t GBK字节数(std::string_view utf8);

} // namespace k3
