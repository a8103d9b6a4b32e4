// Bytes written as hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

// Every byte as two lower-case hex digits, as digests are written.
std::string 字节到小写十六进制(std::string_view 字节);

} // namespace k3
