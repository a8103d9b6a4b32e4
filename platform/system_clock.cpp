// The system's clocks: time(), the zone's current offset from the system, the steady clock.
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "platform/zone_offset.h"

namespace k3 {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t 日数(std::int64_t 年, unsigned 月, unsigned 日) {
    年 -= 月 <= 2;
    const std::int64_t 纪 = (年 >= 0 ? 年 : 年 - 399) / 400;
    const auto 纪内年 = static_cast<unsigned>(年 - 纪 * 400);
    const unsigned 年内日 = (153 * (月 > 2 ? 月 - 3 : 月 + 9) + 2) / 5 + 日 - 1;
    const unsigned 纪内日 = 纪内年 * 365 + 纪内年 / 4 - 纪内年 / 100 + 年内日;
    return 纪 * 146097 + static_cast<std::int64_t>(纪内日) - 719468;
}

// Reads 1 to `最多` digits at `位置`.
std::optional<int> 读数字(std::string_view 文本, std::size_t& 位置, std::size_t 最多) {
    std::size_t 个数 = 0;
    int 值 = 0;
    while (位置 < 文本.size() && 个数 < 最多 && 文本[位置] >= '0' && 文本[位置] <= '9') {
        值 = 值 * 10 + (文本[位置] - '0');
        ++位置;
        ++个数;
    }
    // No digit at all is a failure and leaves 位置 unmoved; otherwise it stands after the digits
    // taken, so "2024" with 最多 2 gives 20 and leaves "24".
    if (个数 == 0) {
        return std::nullopt;
    }
    return 值;
}

// Steps over one character if 可选 contains it; on a mismatch 位置 stays put, so callers can also use
// this to test for an optional part.
bool 读分隔(std::string_view 文本, std::size_t& 位置, std::string_view 可选) {
    if (位置 < 文本.size() && 可选.find(文本[位置]) != std::string_view::npos) {
        ++位置;
        return true;
    }
    return false;
}

bool 是闰年(int 年) {
    return (年 % 4 == 0 && 年 % 100 != 0) || 年 % 400 == 0;
}

int 月天数(int 年, int 月) {
    static constexpr int 天数[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return 月 == 2 && 是闰年(年) ? 29 : 天数[月 - 1];
}

} // namespace

std::int64_t 本地时间按偏移到UTC秒(std::string_view 文本, std::int64_t 偏移秒) {
    while (!文本.empty() && 文本.front() == ' ') {
        文本.remove_prefix(1);
    }
    std::size_t 位置 = 0;
    const auto 年 = 读数字(文本, 位置, 4);
    if (!年 || !读分隔(文本, 位置, "-/")) {
        return 0;
    }
    const auto 月 = 读数字(文本, 位置, 2);
    if (!月 || !读分隔(文本, 位置, "-/")) {
        return 0;
    }
    const auto 日 = 读数字(文本, 位置, 2);
    if (!日 || *月 < 1 || *月 > 12 || *日 < 1 || *日 > 月天数(*年, *月)) {
        return 0;
    }
    int 时 = 0, 分 = 0, 秒 = 0;
    if (读分隔(文本, 位置, " T")) {
        while (位置 < 文本.size() && 文本[位置] == ' ') {
            ++位置;
        }
        const auto 读时 = 读数字(文本, 位置, 2);
        if (!读时 || !读分隔(文本, 位置, ":")) {
            return 0;
        }
        const auto 读分 = 读数字(文本, 位置, 2);
        if (!读分) {
            return 0;
        }
        时 = *读时;
        分 = *读分;
        if (读分隔(文本, 位置, ":")) {
            const auto 读秒 = 读数字(文本, 位置, 2);
            if (!读秒) {
                return 0;
            }
            秒 = *读秒;
        }
        if (时 > 23 || 分 > 59 || 秒 > 59) {
            return 0;
        }
    }
    while (位置 < 文本.size() && 文本[位置] == ' ') {
        ++位置;
    }
    if (位置 != 文本.size()) {
        return 0;
    }
    const std::int64_t 本地秒 =
        日数(*年, static_cast<unsigned>(*月), static_cast<unsigned>(*日)) * 86400 + 时 * 3600 +
        分 * 60 + 秒;
    return 本地秒 - 偏移秒;
}

std::int64_t 类_系统时钟::当前UTC秒() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t 类_系统时钟::本地时间到UTC秒(std::string_view 本地日期时间) {
    // The offset in force now, not at the given date: a draw time is always close to now.
    return 本地时间按偏移到UTC秒(本地日期时间, 当前时区偏移秒());
}

// Counts from the steady clock's own epoch, so only differences between two calls are meaningful;
// changing the system time does not disturb them.
std::int64_t 类_系统时钟::启动后毫秒() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace k3
