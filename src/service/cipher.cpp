// RC4, hex and the URL escape of the service protocol.
#include "service/cipher.h"

#include "text/numbers.h"

#include <array>

namespace k3 {

std::string RC4(std::string_view 密钥, std::string_view 数据) {
    std::string 结果(数据);
    if (密钥.empty()) {
        return 结果;
    }
    std::array<unsigned char, 256> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<unsigned char>(i);
    }
    unsigned j = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        j = (j + s[i] + static_cast<unsigned char>(密钥[i % 密钥.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    unsigned a = 0;
    unsigned b = 0;
    for (char& c : 结果) {
        a = (a + 1) & 0xFF;
        b = (b + s[a]) & 0xFF;
        std::swap(s[a], s[b]);
        c = static_cast<char>(static_cast<unsigned char>(c) ^ s[(s[a] + s[b]) & 0xFF]);
    }
    return 结果;
}

std::string 字节集到十六进制(std::string_view 字节) {
    static constexpr char 数字[] = "0123456789ABCDEF";
    std::string 结果;
    结果.reserve(字节.size() * 2);
    for (const char c : 字节) {
        const auto b = static_cast<unsigned char>(c);
        结果.push_back(数字[b >> 4]);
        结果.push_back(数字[b & 0x0F]);
    }
    return 结果;
}

namespace {

int 数字值(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string 两层加密(std::string_view 内层密钥, std::string_view 外层密钥, std::string_view 文本) {
    return 字节集到十六进制(RC4(外层密钥, 字节集到十六进制(RC4(内层密钥, 文本))));
}

std::string 应答密钥(int 随机数, std::int64_t 应答因子) {
    return 整数到文本(static_cast<std::int64_t>(随机数) * 应答因子);
}

std::int64_t 进制文本到整数(std::string_view 文本, int 进制代码) {
    int 基数 = 16;
    switch (进制代码) {
    case 0:
        基数 = 16;
        break;
    case 2:
        基数 = 8;
        break;
    case 3:
        基数 = 2;
        break;
    default:
        return 到长整数(文本);
    }
    // Unsigned arithmetic: a long text wraps instead of overflowing.
    std::uint64_t 值 = 0;
    std::uint64_t 权 = 1;
    for (auto it = 文本.rbegin(); it != 文本.rend(); ++it) {
        const int d = 数字值(*it);
        if (d >= 0 && d < 基数) {
            值 += static_cast<std::uint64_t>(d) * 权;
        }
        权 *= static_cast<std::uint64_t>(基数);
    }
    return static_cast<std::int64_t>(值);
}

std::string 十六进制到字节集(std::string_view 十六进制) {
    std::string 结果;
    结果.reserve((十六进制.size() + 1) / 2);
    for (std::size_t i = 0; i < 十六进制.size(); i += 2) {
        const auto 对 = 十六进制.substr(i, 2);
        结果.push_back(static_cast<char>(进制文本到整数(对, 0) & 0xFF));
    }
    return 结果;
}

std::string URL转义(std::string_view 文本) {
    static constexpr char 数字[] = "0123456789ABCDEF";
    static constexpr std::string_view 保留 = "-._~!$&'()*+,;=:@";
    std::string 结果;
    结果.reserve(文本.size() * 3 / 2);
    for (const char c : 文本) {
        const auto b = static_cast<unsigned char>(c);
        const bool 字母数字 =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (字母数字 || (b < 0x80 && 保留.find(c) != std::string_view::npos)) {
            结果.push_back(c);
        } else {
            结果.push_back('%');
            结果.push_back(数字[b >> 4]);
            结果.push_back(数字[b & 0x0F]);
        }
    }
    return 结果;
}

bool URL还原(std::string_view 文本, std::string& 结果) {
    结果.clear();
    结果.reserve(文本.size());
    for (std::size_t i = 0; i < 文本.size(); ++i) {
        if (文本[i] != '%') {
            结果.push_back(文本[i]);
            continue;
        }
        if (i + 2 >= 文本.size()) {
            return false;
        }
        const int 高 = 数字值(文本[i + 1]);
        const int 低 = 数字值(文本[i + 2]);
        if (高 < 0 || 高 > 15 || 低 < 0 || 低 > 15) {
            return false;
        }
        结果.push_back(static_cast<char>(高 * 16 + 低));
        i += 2;
    }
    return true;
}

} // namespace k3
