// Clocks: the current UTC time, local date-time texts read as UTC, and a monotonic millisecond
// count.
#pragma once

#include <cstdint>
#include <string_view>

namespace k3 {

class 类_时钟 {
public:
    类_时钟() = default;
    virtual ~类_时钟() = default;
    类_时钟(const 类_时钟&) = delete;
    类_时钟& operator=(const 类_时钟&) = delete;

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t 当前UTC秒() = 0;

    // A local date and time ("2026-12-14 21:30:00"; "/" and "T" are accepted too, the seconds may
    // be left out) converted with the machine's current time-zone offset to seconds since 1970
    // UTC. A text that is not a date and time gives 0.
    virtual std::int64_t 本地时间到UTC秒(std::string_view 本地日期时间) = 0;

    // Milliseconds since an arbitrary fixed moment; never goes backwards.
    virtual std::int64_t 启动后毫秒() = 0;
};

} // namespace k3
