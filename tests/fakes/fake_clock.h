// A clock that stands still until a test moves it.
#pragma once

#include "platform/clock.h"

namespace k3::fakes {

class 类_假时钟 final : public 类_时钟 {
public:
    std::int64_t 当前UTC秒() override { return 现在; }
    std::int64_t 启动后毫秒() override { return 现在 * 1000; }

    std::int64_t 现在 = 1'800'000'000;
};

} // namespace k3::fakes
