// Strict UTF-8 sequences, checked by the ranges of their first two bytes.
#include "text/utf8.h"

namespace k3 {

std::size_t UTF8序列长度(std::string_view 文本) {
    if (文本.empty()) {
        return 0;
    }
    const auto 字节 = [&](std::size_t i) { return static_cast<unsigned char>(文本[i]); };
    const unsigned char 首 = 字节(0);
    if (首 < 0x80) {
        return 1;
    }
    std::size_t 长度 = 0;
    unsigned char 下限 = 0x80, 上限 = 0xBF; // range of the second byte
    if (首 >= 0xC2 && 首 <= 0xDF) {
        长度 = 2;
    } else if (首 >= 0xE0 && 首 <= 0xEF) {
        长度 = 3;
        if (首 == 0xE0) {
            下限 = 0xA0; // overlong below
        } else if (首 == 0xED) {
            上限 = 0x9F; // surrogates above
        }
    } else if (首 >= 0xF0 && 首 <= 0xF4) {
        长度 = 4;
        if (首 == 0xF0) {
            下限 = 0x90; // overlong below
        } else if (首 == 0xF4) {
            上限 = 0x8F; // past U+10FFFF above
        }
    } else {
        return 0;
    }
    if (文本.size() < 长度 || 字节(1) < 下限 || 字节(1) > 上限) {
        return 0;
    }
    for (std::size_t i = 2; i < 长度; ++i) {
        if (!是UTF8后续字节(文本[i])) {
            return 0;
        }
    }
    return 长度;
}

char32_t UTF8码点(std::string_view 序列) {
    static constexpr unsigned char 首位掩码[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t 码 = static_cast<unsigned char>(序列[0]) & 首位掩码[序列.size()];
    for (std::size_t i = 1; i < 序列.size(); ++i) {
        码 = (码 << 6) | (static_cast<unsigned char>(序列[i]) & 0x3F);
    }
    return 码;
}

std::string 规整UTF8(std::string_view 文本, std::string_view 替代) {
    std::string 结果;
    结果.reserve(文本.size());
    for (std::size_t i = 0; i < 文本.size();) {
        const std::size_t 长度 = UTF8序列长度(文本.substr(i));
        if (长度 == 0) {
            结果 += 替代;
            ++i;
        } else {
            结果.append(文本.substr(i, 长度));
            i += 长度;
        }
    }
    return 结果;
}

std::string_view 末尾字符(std::string_view 文本, int 个数) {
    std::size_t 位置 = 文本.size();
    for (int 已数 = 0; 已数 < 个数 && 位置 > 0; ++已数) {
        do {
            --位置;
        } while (位置 > 0 && 是UTF8后续字节(文本[位置]));
    }
    return 文本.substr(位置);
}

} // namespace k3
