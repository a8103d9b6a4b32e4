// Working out day numbers from issues.
#include "engine/day_number.h"

#include "text/numbers.h"
#include "text/utf8.h"

namespace k3 {

std::int8_t 末两位值(std::string_view 期号) {
    // Two characters are at most "99" and at least "-9".
    return static_cast<std::int8_t>(到整数(末尾字符(期号, 2)));
}

namespace {

std::int64_t 日内位置(std::int64_t 末两位, std::int64_t 偏移) {
    const std::int64_t x = 末两位 + 偏移;
    // Repeated subtraction, done in one step so that a huge offset cannot spin.
    return x > 每日期数 ? (x - 1) % 每日期数 + 1 : x;
}

// Nearly every day number is three digits; the rest come only from issues or period counts
// no draw service writes.
bool 三位(std::int64_t x) {
    return x >= 0 && x < 1000;
}

char* 写三位(char* 目标, std::int64_t x) {
    目标[0] = static_cast<char>('0' + x / 100);
    目标[1] = static_cast<char>('0' + x / 10 % 10);
    目标[2] = static_cast<char>('0' + x % 10);
    return 目标 + 3;
}

日号文本 其他日号(std::int64_t x) {
    const std::string 十进制 = 整数到文本(x);
    return 日号文本(x < 10 ? "00" + 十进制 : 十进制);
}

} // namespace

日号文本 日内日号(std::int64_t 末两位, std::int64_t 偏移) {
    const std::int64_t x = 日内位置(末两位, 偏移);
    if (三位(x)) {
        char 文本[3];
        写三位(文本, x);
        return 日号文本(std::string_view(文本, 3));
    }
    return 其他日号(x);
}

std::int32_t 日号值(std::int64_t 末两位, std::int64_t 偏移) {
    const std::int64_t x = 日内位置(末两位, 偏移);
    return 三位(x) ? static_cast<std::int32_t>(x) : 到整数(其他日号(x));
}

char* 写日号(char* 目标, std::int64_t 末两位, std::int64_t 偏移) {
    const std::int64_t x = 日内位置(末两位, 偏移);
    if (三位(x)) {
        return 写三位(目标, x);
    }
    const std::string_view 文本 = 其他日号(x);
    return std::copy(文本.begin(), 文本.end(), 目标);
}

} // namespace k3
