// The system's clocks.
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string_view>

namespace k3 {

class 类_系统时钟 final : public 类_时钟 {
public:
    std::int64_t 当前UTC秒() override;
    std::int64_t 启动后毫秒() override;
};

// A date and time ("2026-12-14 21:30:00"; "/" and "T" are accepted too, the seconds may be left
// out) at `偏移秒` east of UTC, as seconds since 1970 UTC; 0 for a text that is not one.
std::int64_t 本地时间按偏移到UTC秒(std::string_view 本地日期时间, std::int64_t 偏移秒);

} // namespace k3
