// Clocks: the current UTC time and a monotonic millisecond count.
#pragma once

#include <cstdint>

namespace k3 {

class 类_时钟 {
public:
    类_时钟() = default;
    virtual ~类_时钟() = default;
    类_时钟(const 类_时钟&) = delete;
    类_时钟& operator=(const 类_时钟&) = delete;

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t 当前UTC秒() = 0;

    // Milliseconds since an arbitrary fixed moment; never goes backwards.
    virtual std::int64_t 启动后毫秒() = 0;
};

} // namespace k3
