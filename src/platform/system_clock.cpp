// The system's clocks: time(), the steady clock, and date-time texts read at a given offset.
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace k3 {

namespace {

// Reads 1 to `最多` digits at `位置`.
std::optional<int> 读数字(std::string_view 文本, std::size_t& 位置, std::size_t 最多) {
    std::size_t 个数 = 0;
    int 值 = 0;
    while (位置 < 文本.size() && 个数 < 最多 && 文本[位置] >= '0' && 文本[位置] <= '9') {
        值 = 值 * 10 + (文本[位置] - '0');
        ++位置;
        ++个数;
    }
    if (个数 == 0) {
        return std::nullopt;
    }
    return 值;
}

bool 读分隔(std::string_view 文本, std::size_t& 位置, std::string_view 可选) {
    if (位置 < 文本.size() && 可选.find(文本[位置]) != std::string_view::npos) {
        ++位置;
        return true;
    }
    return false;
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
    if (!日) {
        return 0;
    }
    using namespace std::chrono;
    const year_month_day 日期{year{*年}, month{static_cast<unsigned>(*月)},
                              day{static_cast<unsigned>(*日)}};
    if (!日期.ok()) {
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
        static_cast<std::int64_t>(sys_days{日期}.time_since_epoch().count()) * 86400 + 时 * 3600 +
        分 * 60 + 秒;
    return 本地秒 - 偏移秒;
}

std::int64_t 类_系统时钟::当前UTC秒() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t 类_系统时钟::启动后毫秒() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace k3
