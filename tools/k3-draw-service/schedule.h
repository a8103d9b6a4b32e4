// The simulated Anhui K3 draw schedule: every draw follows from the seed and the draw's number.
#pragma once

#include "records/records.h"

#include <cstdint>
#include <optional>

namespace k3 {

struct 赛程设置 {
    std::uint64_t 种子 = 1;
    std::int64_t 间隔秒 = 600;
    int 积压 = 200;                       // draws already out when the service starts
    int 每日期数 = 80;                    // issues 001 to this one make a day
    std::optional<std::int64_t> 固定时刻; // the clock stands still here (seconds since 1970)
    std::int64_t 时区偏移秒 = 8 * 3600;   // the zone dates and times are written in
};

class 类_开奖赛程 {
public:
    类_开奖赛程(const 赛程设置& 设置, std::int64_t 启动时刻);

    std::int64_t 现在() const;
    // The number of the newest draw out at `时刻`; draws are numbered from 1.
    std::int64_t 最新序号(std::int64_t 时刻) const;
    // Draw `序号`: 期号前缀 is the day's date, 期号 the three-digit number within the day,
    // 开奖时间 the date and time in the schedule's zone, 开奖号 three numbers 1-6, 序号 the draw's
    // number.
    开奖记录 第(std::int64_t 序号) const;

private:
    赛程设置 设置_;
    std::int64_t 基准_;     // draw k is at 基准_ + k * 间隔
    std::int64_t 首日序数_; // days since 1970-01-01 of the day of draw 1
};

} // namespace k3
