// The thread's own Win32 message loop for the tests without Qt: one-shot timers on it, and a wait
// that runs it until a condition holds.
#pragma once

#include "platform/timer.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <map>

namespace k3::测试 {

// Runs this thread's messages (timers, the clipboard owner's render requests) until the
// condition holds or the time is up.
inline bool 运行消息直到(const std::function<bool()>& 条件, std::chrono::milliseconds 最长) {
    const ULONGLONG 截止 = GetTickCount64() + static_cast<ULONGLONG>(最长.count());
    while (!条件()) {
        if (GetTickCount64() >= 截止) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG 消息;
        while (PeekMessageW(&消息, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&消息);
            DispatchMessageW(&消息);
        }
    }
    return true;
}

// Thread timers of the message loop; one object per thread.
class 类_消息循环计时器 final : public 类_计时器 {
public:
    类_消息循环计时器() { 当前() = this; }
    ~类_消息循环计时器() override {
        for (const auto& [号, 动作] : 待发_) {
            KillTimer(nullptr, static_cast<UINT_PTR>(号));
        }
        当前() = nullptr;
    }

    编号 安排(int 毫秒, std::function<void()> 动作) override {
        const UINT_PTR 号 =
            SetTimer(nullptr, 0, static_cast<UINT>(毫秒 > 0 ? 毫秒 : USER_TIMER_MINIMUM), 到时);
        待发_[号] = std::move(动作);
        return 号;
    }
    void 取消(编号 计时) override {
        if (待发_.erase(计时) > 0) {
            KillTimer(nullptr, static_cast<UINT_PTR>(计时));
        }
    }

private:
    static 类_消息循环计时器*& 当前() {
        static thread_local 类_消息循环计时器* 对象 = nullptr;
        return 对象;
    }
    static void CALLBACK 到时(HWND, UINT, UINT_PTR 号, DWORD) {
        KillTimer(nullptr, 号);
        类_消息循环计时器* 对象 = 当前();
        if (对象 == nullptr) {
            return;
        }
        const auto 项 = 对象->待发_.find(号);
        if (项 == 对象->待发_.end()) {
            return;
        }
        auto 动作 = std::move(项->second);
        对象->待发_.erase(项);
        动作();
    }

    std::map<编号, std::function<void()>> 待发_;
};

} // namespace k3::测试
