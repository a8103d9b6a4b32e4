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

// Nearly every day number is three digits; the rest come only from issues or period counts
// no draw service writes.
bool 三位(std::int64_t x) {
    return x >= 0 && x < 1000;
}

日号文本 其他日号(std::int64_t x) {
    const std::string 十进制 = 整数到文本(x);
    return 日号文本(x < 10 ? "00" + 十进制 : 十进制);
}

} // namespace

日号文本 日内日号(std::int64_t 末两位, std::int64_t 偏移) {
    char 文本[15];
    const char* 末 = 写日号(文本, 末两位, 偏移);
    return 日号文本(std::string_view(文本, static_cast<std::size_t>(末 - 文本)));
}

std::int32_t 日号值(std::int64_t 末两位, std::int64_t 偏移) {
    const std::int64_t x = 日内位置(末两位, 偏移);
    return 三位(x) ? static_cast<std::int32_t>(x) : 到整数(其他日号(x));
}

char* 写其他日号(char* 目标, std::int64_t x) {
    const 日号文本 文本 = 其他日号(x);
    return std::copy(文本.视图().begin(), 文本.视图().end(), 目标);
}

} // namespace k3
