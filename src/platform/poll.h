// Polling for a condition about the outside world that has no notification to wait on.
#pragma once

#include <chrono>
#include <thread>

namespace k3 {

// Asks `条件` every `间隔毫秒` until it holds or `超时毫秒` have passed; true when it held.
// It sleeps: the program's GUI thread never calls it; the updater does, before it shows anything.
template <typename 条件类型> bool 轮询直到(条件类型 条件, int 超时毫秒, int 间隔毫秒 = 100) {
    const auto 期限 = std::chrono::steady_clock::now() + std::chrono::milliseconds(超时毫秒);
    while (!条件()) {
        if (std::chrono::steady_clock::now() >= 期限) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(间隔毫秒));
    }
    return true;
}

} // namespace k3
