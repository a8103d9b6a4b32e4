// Day numbers: the place in its day, worked out from the last two characters.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace k3 {

// The text of a day number ("001" … "082"; the longest 日内序号 can write, "00" and a negative
// 32-bit number, fits), made without the heap.
class 日号文本 {
public:
    日号文本() = default;
    // Longer texts are cut to the room there is; day numbers never come near it.
    explicit 日号文本(std::string_view 文本)
        : 长_(static_cast<std::uint8_t>(std::min(文本.size(), sizeof 字_))) {
        std::copy_n(文本.data(), 长_, 字_);
    }

    std::string_view 视图() const { return {字_, 长_}; }
    operator std::string_view() const { return 视图(); }
    bool empty() const { return 长_ == 0; }

    bool operator==(std::string_view 其他) const { return 视图() == 其他; }
    friend std::string operator+(const 日号文本& a, std::string_view b) {
        return std::string(a.视图()) += b;
    }
    friend std::string operator+(std::string a, const 日号文本& b) { return a += b.视图(); }
    friend std::ostream& operator<<(std::ostream& 流, const 日号文本& 日号) {
        return 流 << 日号.视图();
    }

private:
    char 字_[15] = {};
    std::uint8_t 长_ = 0;
};

// Draws per day: day numbers above it wrap around.
inline constexpr int 每日期数 = 82;

// The integer value of an issue's last two characters (not bytes: a character may take
// several), which day numbers count from: -9 … 99.
std::int8_t 末两位值(std::string_view 期号);

// The day number `偏移` draws after the issue whose last two characters are worth `末两位`,
// three digits, wrapping after 每日期数.
日号文本 日内日号(std::int64_t 末两位, std::int64_t 偏移);

// The integer value of that day number's text, without writing it.
std::int32_t 日号值(std::int64_t 末两位, std::int64_t 偏移);

// The number a day number writes: `偏移` draws after the issue, wrapping after 每日期数.
inline std::int64_t 日内位置(std::int64_t 末两位, std::int64_t 偏移) {
    const std::int64_t x = 末两位 + 偏移;
    // Repeated subtraction, done in one step so that a huge offset cannot spin.
    return x > 每日期数 ? (x - 1) % 每日期数 + 1 : x;
}

// Writes the text of a day number that is not three digits; 写日号 for the rest.
char* 写其他日号(char* 目标, std::int64_t x);

// Writes that day number's text at `目标`, which has room for 15 bytes; returns its end. Plan
// texts write three per line, so the usual case is written here, where it is inlined.
inline char* 写日号(char* 目标, std::int64_t 末两位, std::int64_t 偏移) {
    const std::int64_t x = 日内位置(末两位, 偏移);
    if (x < 0 || x >= 1000) {
        return 写其他日号(目标, x);
    }
    目标[0] = static_cast<char>('0' + x / 100);
    目标[1] = static_cast<char>('0' + x / 10 % 10);
    目标[2] = static_cast<char>('0' + x % 10);
    return 目标 + 3;
}

} // namespace k3
