// One-shot timers on the calling thread's event loop, for work done in steps rather than waits.
#pragma once

#include <cstdint>
#include <functional>

namespace k3 {

class 类_计时器 {
public:
    // 0 names no timer.
    using 编号 = std::uint64_t;

    类_计时器() = default;
    类_计时器(const 类_计时器&) = delete;
    类_计时器& operator=(const 类_计时器&) = delete;
    virtual ~类_计时器() = default;

    // Runs `动作` once, on this thread from its event loop, `毫秒` milliseconds from now (0: at
    // the next turn of the loop, never inside this call).
    virtual 编号 安排(int 毫秒, std::function<void()> 动作) = 0;
    // The timer does not fire; a timer that has fired or was cancelled is left alone.
    virtual void 取消(编号 计时) = 0;
};

} // namespace k3
