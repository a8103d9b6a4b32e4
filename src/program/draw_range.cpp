// The windows' ranges of draws.
#include "program/draw_range.h"

#include <algorithm>
#include <cstdio>

namespace k3 {

const std::vector<开奖范围>& 走势图范围() {
    static const std::vector<开奖范围> 表{{"最近30期", 30, 0},   {"最近50期", 50, 0},
                                          {"最近100期", 100, 0}, {"最近200期", 200, 0},
                                          {"今天", 0, 1},        {"最近7天", 0, 7}};
    return 表;
}

const std::vector<开奖范围>& 统计范围() {
    static const std::vector<开奖范围> 表{{"最近50期", 50, 0},
                                          {"今天", 0, 1},
                                          {"最近7天", 0, 7},
                                          {"最近30天", 0, 30},
                                          {"全部档案", 0, 0}};
    return 表;
}

std::string 范围起点文本(const 开奖范围& 范围, std::int64_t 现在UTC秒,
                         std::int64_t 服务时区偏移秒) {
    constexpr std::int64_t 一天 = 86400;
    const std::int64_t 本地 = 现在UTC秒 + 服务时区偏移秒;
    const std::int64_t 今日 = (本地 >= 0 ? 本地 : 本地 - (一天 - 1)) / 一天;
    // The proleptic Gregorian date of a day number (H. Hinnant's days-to-civil).
    const std::int64_t z = 今日 - (std::max(范围.天数, 1) - 1) + 719468;
    const std::int64_t 纪 = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t 日序 = z - 纪 * 146097;
    const std::int64_t 年序 = (日序 - 日序 / 1460 + 日序 / 36524 - 日序 / 146096) / 365;
    const std::int64_t 年内 = 日序 - (365 * 年序 + 年序 / 4 - 年序 / 100);
    const std::int64_t 月序 = (5 * 年内 + 2) / 153;
    const std::int64_t 日 = 年内 - (153 * 月序 + 2) / 5 + 1;
    const std::int64_t 月 = 月序 < 10 ? 月序 + 3 : 月序 - 9;
    const std::int64_t 年 = 年序 + 纪 * 400 + (月 <= 2 ? 1 : 0);
    char 文本[80];
    std::snprintf(文本, sizeof 文本, "%04lld-%02lld-%02lld 00:00:00", static_cast<long long>(年),
                  static_cast<long long>(月), static_cast<long long>(日));
    return 文本;
}

开奖历史 范围内开奖(const 开奖历史& 新者在前, const 开奖范围& 范围, std::int64_t 现在UTC秒,
                    std::int64_t 服务时区偏移秒) {
    开奖历史 选中;
    if (范围.期数 > 0) {
        const auto 数目 = std::min(新者在前.size(), static_cast<std::size_t>(范围.期数));
        选中.assign(新者在前.rend() - static_cast<std::ptrdiff_t>(数目), 新者在前.rend());
        return 选中;
    }
    if (!范围.按时间()) {
        return {新者在前.rbegin(), 新者在前.rend()};
    }
    const std::string 起点 = 范围起点文本(范围, 现在UTC秒, 服务时区偏移秒);
    for (auto 记录 = 新者在前.rbegin(); 记录 != 新者在前.rend(); ++记录) {
        if (记录->开奖时间 >= 起点) {
            选中.push_back(*记录);
        }
    }
    return 选中;
}

std::string 范围说明(const 开奖历史& 旧者在前) {
    if (旧者在前.empty()) {
        return "无开奖";
    }
    // "2026-12-14 08:40:00" without its seconds.
    const auto 到分 = [](const std::string& 时间) { return 时间.substr(0, 16); };
    std::string 说明 = 到分(旧者在前.front().开奖时间);
    说明 += " 至 ";
    说明 += 到分(旧者在前.back().开奖时间);
    说明 += "　共";
    说明 += std::to_string(旧者在前.size());
    说明 += "期";
    return 说明;
}

} // namespace k3
