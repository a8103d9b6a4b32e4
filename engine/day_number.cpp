// Working out day numbers from issues.
#include "engine/day_number.h"

#include "text/numbers.h"
#include "text/utf8.h"

namespace k3 {

std::int8_t 末两位值(std::string_view 期号) {
    // Two characters are at most "99" and at least "-9".
    return static_cast<std::int8_t>(到整数(末尾字符(期号, 2)));
}

日号文本 日内日号(std::int64_t 末两位, std::int64_t 偏移) {
    std::int64_t x = 末两位 + 偏移;
    if (x > 每日期数) {
        // Repeated subtraction, done in one step so that a huge offset cannot spin.
        x = (x - 1) % 每日期数 + 1;
    }
    if (x >= 0 && x < 1000) {
        const char 三位[3] = {static_cast<char>('0' + x / 100),
                              static_cast<char>('0' + x / 10 % 10),
                              static_cast<char>('0' + x % 10)};
        return 日号文本(std::string_view(三位, 3));
    }
    const std::string 十进制 = 整数到文本(x);
    return 日号文本(x < 10 ? "00" + 十进制 : 十进制);
}

} // namespace k3
