// Reading and writing numbers as text.
#include "text/numbers.h"

#include <cstdio>
#include <limits>

namespace k3 {

std::int64_t 到长整数(std::string_view 文本) {
    std::size_t i = 0;
    while (i < 文本.size() && (文本[i] == ' ' || 文本[i] == '\t')) {
        ++i;
    }
    bool 负 = false;
    if (i < 文本.size() && (文本[i] == '+' || 文本[i] == '-')) {
        负 = 文本[i] == '-';
        ++i;
    }
    // Saturate well before int64 overflow; no caller needs more than 32 bits of it.
    constexpr std::int64_t 上限 = std::int64_t{1} << 40;
    std::int64_t 值 = 0;
    for (; i < 文本.size() && 文本[i] >= '0' && 文本[i] <= '9'; ++i) {
        if (值 < 上限) {
            值 = 值 * 10 + (文本[i] - '0');
        }
    }
    return 负 ? -值 : 值;
}

std::int32_t 到整数(std::string_view 文本) {
    const std::int64_t 值 = 到长整数(文本);
    if (值 > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (值 < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(值);
}

std::string 整数到文本(std::int64_t 值) {
    return std::to_string(值);
}

std::string 双精度到文本(double 值) {
    char 缓冲[64];
    const int 长度 = std::snprintf(缓冲, sizeof 缓冲, "%.13g", 值);
    return std::string(缓冲, 长度 > 0 ? static_cast<std::size_t>(长度) : 0);
}

} // namespace k3
