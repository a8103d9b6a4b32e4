// The trend figures of a run of draws.
#include "program/trend.h"

#include <algorithm>

#include "records/draw_check.h"

namespace k3 {

std::optional<std::array<int, 3>> 读开奖三码(std::string_view 开奖号) {
    if (!开奖号有效(开奖号)) {
        return std::nullopt;
    }
    // The check has fixed the layout, so the digits of "2,4,6" sit at indexes 0, 2 and 4.
    return std::array<int, 3>{开奖号[0] - '0', 开奖号[2] - '0', 开奖号[4] - '0'};
}

std::string_view 形态名(形态 形) {
    switch (形) {
    case 形态::三同号:
        return "三同号";
    case 形态::二同号:
        return "二同号";
    case 形态::三连号:
        return "三连号";
    case 形态::三不同号:
        break;
    }
    return "三不同号";
}

std::string_view 遗漏项名(int 项) {
    // The order must match the index functions in the header, and the four forms must follow the
    // order of their enum: 和值项(3) is 6, the seventh name.
    static constexpr std::array<std::string_view, 遗漏项数> 名{
        "号码1",  "号码2",    "号码3",  "号码4",  "号码5",  "号码6",  "和值3",  "和值4",  "和值5",
        "和值6",  "和值7",    "和值8",  "和值9",  "和值10", "和值11", "和值12", "和值13", "和值14",
        "和值15", "和值16",   "和值17", "和值18", "大",     "小",     "单",     "双",     "三同号",
        "二同号", "三不同号", "三连号", "跨度0",  "跨度1",  "跨度2",  "跨度3",  "跨度4",  "跨度5"};
    return 项 >= 0 && 项 < 遗漏项数 ? 名[static_cast<std::size_t>(项)] : std::string_view{};
}

std::optional<走势行> 类_走势::录入(std::string_view 开奖号) {
    const auto 三码 = 读开奖三码(开奖号);
    if (!三码) {
        return std::nullopt;
    }
    const auto [小者, 大者] = std::minmax({(*三码)[0], (*三码)[1], (*三码)[2]});
    走势行 行;
    行.和值 = (*三码)[0] + (*三码)[1] + (*三码)[2];
    行.跨度 = 大者 - 小者;
    for (int 码 : *三码) {
        ++行.次数[static_cast<std::size_t>(码 - 1)];
    }
    const int 不同 = static_cast<int>(
        std::count_if(行.次数.begin(), 行.次数.end(), [](auto n) { return n > 0; }));
    // Three different numbers with a span of 2 must be consecutive: 2,3,4 is a run, while 1,3,4
    // spans 3 and is not. The order drawn plays no part.
    行.形 = 不同 == 1      ? 形态::三同号
            : 不同 == 2    ? 形态::二同号
            : 行.跨度 == 2 ? 形态::三连号
                           : 形态::三不同号;

    // Each draw sets one to three number flags and exactly one each for sum, size, parity, form
    // and span; every other item counts as missed.
    std::array<bool, 遗漏项数> 成立{};
    for (int 码 = 1; 码 <= 6; ++码) {
        成立[号码项(码)] = 行.次数[static_cast<std::size_t>(码 - 1)] > 0;
    }
    成立[static_cast<std::size_t>(和值项(行.和值))] = true;
    成立[行.大() ? 大项 : 小项] = true;
    成立[行.单() ? 单项 : 双项] = true;
    成立[static_cast<std::size_t>(形态项(行.形))] = true;
    成立[static_cast<std::size_t>(跨度项(行.跨度))] = true;

    ++期数_;
    for (std::size_t 项 = 0; 项 < 累计_.size(); ++项) {
        累计& 计 = 累计_[项];
        if (成立[项]) {
            ++计.次数;
            // The ended run is folded into the maximum before it is cleared; a run still open is
            // added only when 遗漏 is asked.
            计.最大遗漏 = std::max(计.最大遗漏, 计.当前遗漏);
            计.当前遗漏 = 0;
            计.最大连出 = std::max(计.最大连出, ++计.当前连出);
        } else {
            ++计.当前遗漏;
            计.当前连出 = 0;
        }
    }
    // Items 0 to 5 are the numbers 1 to 6. Copied after the update, a drawn number gives 0 and a
    // missed one includes this draw.
    for (std::size_t i = 0; i < 6; ++i) {
        行.遗漏[i] = 累计_[i].当前遗漏;
    }
    return 行;
}

遗漏数据 类_走势::遗漏(int 项) const {
    if (项 < 0 || 项 >= 遗漏项数) {
        return {};
    }
    const 累计& 计 = 累计_[static_cast<std::size_t>(项)];
    // With 10 draws and 3 hits the average is 7 / 4 = 1; the added one also keeps an item that
    // never held from dividing by zero.
    return {计.次数, 计.当前遗漏, (期数_ - 计.次数) / (计.次数 + 1),
            std::max(计.最大遗漏, 计.当前遗漏), 计.最大连出};
}

} // namespace k3
