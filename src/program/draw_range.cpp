// The windows' ranges of draws.
#include "program/draw_range.h"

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

std::int64_t 范围起点UTC秒(const 开奖范围& 范围, 类_时钟& 时钟) {
    constexpr std::int64_t 一天 = 86400;
    // Local midnight of 1970-01-02 read as UTC shows how far east of UTC the clock's zone is.
    const std::int64_t 偏移 = 一天 - 时钟.本地时间到UTC秒("1970-01-02 00:00:00");
    const std::int64_t 本地 = 时钟.当前UTC秒() + 偏移;
    const std::int64_t 本地零点 = (本地 >= 0 ? 本地 : 本地 - (一天 - 1)) / 一天 * 一天;
    return 本地零点 - 偏移 - (范围.天数 - 1) * 一天;
}

开奖历史 范围内开奖(const 开奖历史& 新者在前, const 开奖范围& 范围, 类_时钟& 时钟) {
    开奖历史 选中;
    if (范围.期数 > 0) {
        const auto 数目 = std::min(新者在前.size(), static_cast<std::size_t>(范围.期数));
        选中.assign(新者在前.rend() - static_cast<std::ptrdiff_t>(数目), 新者在前.rend());
        return 选中;
    }
    if (!范围.按时间()) {
        return {新者在前.rbegin(), 新者在前.rend()};
    }
    const std::int64_t 起点 = 范围起点UTC秒(范围, 时钟);
    for (auto 记录 = 新者在前.rbegin(); 记录 != 新者在前.rend(); ++记录) {
        const std::int64_t 时刻 = 时钟.本地时间到UTC秒(记录->开奖时间);
        if (时刻 != 0 && 时刻 >= 起点) {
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
