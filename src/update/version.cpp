// Reading the leading decimal number of a version text.
#include "update/version.h"

#include <charconv>
#include <string>

namespace k3 {

float 版本数值(std::string_view 文本) {
    std::size_t i = 0;
    while (i < 文本.size() && (文本[i] == ' ' || 文本[i] == '\t')) {
        ++i;
    }
    const std::size_t 起点 = i;
    if (i < 文本.size() && (文本[i] == '+' || 文本[i] == '-')) {
        ++i;
    }
    const auto 数字 = [&] {
        const std::size_t 开始 = i;
        while (i < 文本.size() && 文本[i] >= '0' && 文本[i] <= '9') {
            ++i;
        }
        return i - 开始;
    };
    std::size_t 位数 = 数字();
    if (i < 文本.size() && 文本[i] == '.') {
        ++i;
        位数 += 数字();
    }
    if (位数 == 0) {
        return 0.0f;
    }
    // from_chars takes no leading "+"; it reads the same number without it.
    std::string 数(文本.substr(起点, i - 起点));
    if (数.front() == '+') {
        数.erase(0, 1);
    }
    float 值 = 0.0f;
    const auto 结果 = std::from_chars(数.data(), 数.data() + 数.size(), 值);
    return 结果.ec == std::errc() ? 值 : 0.0f;
}

bool 是版本文本(std::string_view 文本) {
    if (文本.empty() || 文本.size() > 版本文本上限) {
        return false;
    }
    int 组数 = 1;
    bool 组内有数字 = false;
    for (const char c : 文本) {
        if (c >= '0' && c <= '9') {
            组内有数字 = true;
        } else if (c == '.' && 组内有数字 && 组数 < 4) {
            ++组数;
            组内有数字 = false;
        } else {
            return false;
        }
    }
    return 组内有数字;
}

} // namespace k3
