// Polling for a condition about the outside world that has no notification to wait on.
#pragma once

#include <chrono>
#include <thread>

namespace k3 {

// Asks `还要等` every `间隔毫秒` until it says no or `超时毫秒` have passed; true when it said no.
template <typename 条件> bool 轮询等到否(条件 还要等, int 超时毫秒, int 间隔毫秒 = 100) {
    const auto 期限 = std::chrono::steady_clock::now() + std::chrono::milliseconds(超时毫秒);
    while (还要等()) {
        if (std::chrono::steady_clock::now() >= 期限) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(间隔毫秒));
    }
    return true;
}

} // namespace k3
