// The trend figures of a run of draws: each draw's sum, size, parity, form and span, each
// number's omission count, and the omission figures of every item a follower watches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace k3 {

// The three numbers of a draw, in the order drawn, when 开奖号 is exactly three values from 1 to
// 6 separated by commas ("2,4,6"); nothing otherwise.
std::optional<std::array<int, 3>> 读开奖三码(std::string_view 开奖号);

enum class 形态 : std::uint8_t { 三同号, 二同号, 三不同号, 三连号 };
std::string_view 形态名(形态 形);

// One draw of the trend table.
struct 走势行 {
    int 和值 = 0;
    int 跨度 = 0; // largest − smallest
    形态 形 = 形态::三不同号;
    std::array<std::uint8_t, 6> 次数{}; // how many of the three are 1 … 6
    // For a number not drawn: the draws since it last appeared, this one included, counted from
    // the first draw when it has not appeared yet; 0 for a drawn number.
    std::array<std::int32_t, 6> 遗漏{};

    bool 大() const { return 和值 >= 11; }
    bool 单() const { return 和值 % 2 != 0; }
};

// The figures of one item over the draws so far. With 期数 N and 出现次数 k: 当前遗漏 counts the
// draws after the newest one where the item holds (N when it never does), 最大遗漏 the longest
// run of draws where it does not hold (the leading and trailing runs included), 平均遗漏 is
// (N − k) ÷ (k + 1) rounded down, 最大连出 the longest run of draws where it holds.
struct 遗漏数据 {
    std::int32_t 出现次数 = 0;
    std::int32_t 当前遗漏 = 0;
    std::int32_t 平均遗漏 = 0;
    std::int32_t 最大遗漏 = 0;
    std::int32_t 最大连出 = 0;

    bool operator==(const 遗漏数据&) const = default;
};

// The items, in the order they are listed: 号码1 … 号码6 (the number is among the three), 和值3
// … 和值18, 大, 小, 单, 双, the four forms (三同号, 二同号, 三不同号, 三连号: a run of three
// counts as 三连号 only), 跨度0 … 跨度5.
inline constexpr int 遗漏项数 = 6 + 16 + 4 + 4 + 6;
inline constexpr int 号码项(int 号码) {
    return 号码 - 1;
}
inline constexpr int 和值项(int 和值) {
    return 6 + 和值 - 3;
}
inline constexpr int 大项 = 22, 小项 = 23, 单项 = 24, 双项 = 25;
inline constexpr int 形态项(形态 形) {
    return 26 + static_cast<int>(形);
}
inline constexpr int 跨度项(int 跨度) {
    return 30 + 跨度;
}
std::string_view 遗漏项名(int 项);

// Takes draws oldest first and keeps every item's figures up to date, so that a new draw costs
// the same whatever came before it.
class 类_走势 {
public:
    // The row of one more draw; nothing, and no draw counted, when its numbers are not three
    // values from 1 to 6 separated by commas.
    std::optional<走势行> 录入(std::string_view 开奖号);

    std::int32_t 期数() const { return 期数_; }
    遗漏数据 遗漏(int 项) const;

private:
    struct 累计 {
        std::int32_t 次数 = 0;
        std::int32_t 当前遗漏 = 0;
        std::int32_t 当前连出 = 0;
        std::int32_t 最大遗漏 = 0; // of the runs already ended by a draw where the item holds
        std::int32_t 最大连出 = 0;
    };

    std::array<累计, 遗漏项数> 累计_{};
    std::int32_t 期数_ = 0;
};

} // namespace k3
