// Draw times, issue numbers and drawn numbers of the simulated schedule.
#include "schedule.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace k3 {

namespace {

std::uint64_t 混合(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Rounds down where C++ division rounds towards zero: -1 / 600 gives 0 with a remainder and unlike
// signs, so the result is -1. A start before 1970 thus still falls back to the interval boundary
// at or before it.
std::int64_t 向下取整除(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 and seconds into the day at `偏移秒` east of UTC: the service writes the
// game's own zone, not the zone of the machine it runs on.
std::int64_t 日序数(std::int64_t 秒, std::int64_t 偏移秒) {
    return 向下取整除(秒 + 偏移秒, 86400);
}

std::string 日期时间文本(std::int64_t 秒, std::int64_t 偏移秒) {
    using namespace std::chrono;
    const std::int64_t 日 = 日序数(秒, 偏移秒);
    const std::int64_t 日内 = 秒 + 偏移秒 - 日 * 86400;
    const year_month_day 日期{sys_days{days{日}}};
    char 缓冲[64];
    std::snprintf(缓冲, sizeof 缓冲, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(日期.year()),
                  static_cast<unsigned>(日期.month()), static_cast<unsigned>(日期.day()),
                  static_cast<int>(日内 / 3600), static_cast<int>(日内 / 60 % 60),
                  static_cast<int>(日内 % 60));
    return 缓冲;
}

} // namespace

类_开奖赛程::类_开奖赛程(const 赛程设置& 设置, std::int64_t 启动时刻) : 设置_(设置) {
    const std::int64_t 起点 = 设置_.固定时刻.value_or(启动时刻);
    基准_ = 向下取整除(起点, 设置_.间隔秒) * 设置_.间隔秒 - 设置_.积压 * 设置_.间隔秒;
    // The day of the newest draw at the start is the start's own date.
    const std::int64_t 最新日 = (设置_.积压 - 1) / 设置_.每日期数;
    首日序数_ = 日序数(起点, 设置_.时区偏移秒) - 最新日;
}

std::int64_t 类_开奖赛程::现在() const {
    if (设置_.固定时刻) {
        return *设置_.固定时刻;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t 类_开奖赛程::最新序号(std::int64_t 时刻) const {
    const std::int64_t k = 向下取整除(时刻 - 基准_, 设置_.间隔秒);
    // Draw 1 comes one interval after 基准_; any earlier time yields 0, meaning no draw is out.
    return k < 1 ? 0 : k;
}

开奖记录 类_开奖赛程::第(std::int64_t 序号) const {
    开奖记录 记录;
    const std::int64_t 日 = (序号 - 1) / 设置_.每日期数;
    const std::int64_t 日内 = (序号 - 1) % 设置_.每日期数 + 1;
    const std::chrono::year_month_day 日期{
        std::chrono::sys_days{std::chrono::days{首日序数_ + 日}}};
    char 缓冲[64];
    std::snprintf(缓冲, sizeof 缓冲, "%04d%02u%02u", static_cast<int>(日期.year()),
                  static_cast<unsigned>(日期.month()), static_cast<unsigned>(日期.day()));
    记录.期号前缀 = 缓冲;
    std::snprintf(缓冲, sizeof 缓冲, "%03lld", static_cast<long long>(日内));
    记录.期号 = 缓冲;
    记录.开奖时间 = 日期时间文本(基准_ + 序号 * 设置_.间隔秒, 设置_.时区偏移秒);
    std::uint64_t 状态 = 混合(设置_.种子 ^ 混合(static_cast<std::uint64_t>(序号)));
    for (int i = 0; i < 3; ++i) {
        状态 = 混合(状态);
        if (i > 0) {
            记录.开奖号 += ',';
        }
        记录.开奖号 += static_cast<char>('1' + 状态 % 6);
    }
    记录.序号 = static_cast<std::int32_t>(序号);
    return 记录;
}

} // namespace k3
