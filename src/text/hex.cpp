// Hexadecimal text of bytes.
#include "text/hex.h"

namespace k3 {

std::string 字节到小写十六进制(std::string_view 字节) {
    static constexpr char 数字[] = "0123456789abcdef";
    std::string 结果;
    结果.reserve(字节.size() * 2);
    for (const char c : 字节) {
        const auto b = static_cast<unsigned char>(c);
        结果 += 数字[b >> 4];
        结果 += 数字[b & 0xF];
    }
    return 结果;
}

} // namespace k3
