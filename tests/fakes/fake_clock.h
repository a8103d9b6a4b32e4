// A clock that stands still until a test moves it; local times are read at a fixed offset.
#pragma once

#include "platform/clock.h"
#include "platform/system_clock.h"

namespace k3::fakes {

class 类_假时钟 final : public 类_时钟 {
public:
    std::int64_t 当前UTC秒() override { return 现在; }
    std::int64_t 本地时间到UTC秒(std::string_view 文本) override {
        return 本地时间按偏移到UTC秒(文本, 时区偏移秒);
    }
    std::int64_t 启动后毫秒() override { return 现在 * 1000; }

    std::int64_t 现在 = 1'800'000'000;
    std::int64_t 时区偏移秒 = 8 * 3600;
};

} // namespace k3::fakes
