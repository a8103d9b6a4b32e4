// One-shot timers on the Qt event loop of the constructing thread.
#pragma once

#include "platform/timer.h"

#include <map>
#include <memory>

class QTimer;

namespace k3 {

class 类_Qt计时器 final : public 类_计时器 {
public:
    类_Qt计时器();
    // Timers still pending go with the object, unfired.
    ~类_Qt计时器() override;

    编号 安排(int 毫秒, std::function<void()> 动作) override;
    void 取消(编号 计时) override;

private:
    std::map<编号, std::unique_ptr<QTimer>> 待发_;
    编号 下一个_ = 1;
};

} // namespace k3
