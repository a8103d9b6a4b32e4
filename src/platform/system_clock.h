// The system's clocks.
#pragma once

#include "platform/clock.h"

namespace k3 {

class 类_系统时钟 final : public 类_时钟 {
public:
    std::int64_t 当前UTC秒() override;
    std::int64_t 本地时间到UTC秒(std::string_view 本地日期时间) override;
    std::int64_t 启动后毫秒() override;
};

// The parsing and conversion of 本地时间到UTC秒 with the zone offset given, in seconds east of UTC.
std::int64_t 本地时间按偏移到UTC秒(std::string_view 本地日期时间, std::int64_t 偏移秒);

} // namespace k3
