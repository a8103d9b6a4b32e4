// Each step's timer is a precise single-shot QTimer: the waits between keys stay as long as asked.
#include "platform/qt/qt_timer.h"

#include <QTimer>

namespace k3 {

类_Qt计时器::类_Qt计时器() = default;

类_Qt计时器::~类_Qt计时器() = default;

类_计时器::编号 类_Qt计时器::安排(int 毫秒, std::function<void()> 动作) {
    const 编号 计时 = 下一个_++;
    auto 定时 = std::make_unique<QTimer>();
    定时->setSingleShot(true);
    定时->setTimerType(Qt::PreciseTimer);
    QObject::connect(定时.get(), &QTimer::timeout, 定时.get(),
                     [this, 计时, 动作 = std::move(动作)] {
                         const auto 项 = 待发_.find(计时);
                         if (项 == 待发_.end()) {
                             return;
                         }
                         // The timer is inside its own signal: it goes once the signal is done.
                         项->second.release()->deleteLater();
                         待发_.erase(项);
                         动作();
                     });
    定时->start(毫秒 > 0 ? 毫秒 : 0);
    待发_.emplace(计时, std::move(定时));
    return 计时;
}

void 类_Qt计时器::取消(编号 计时) {
    待发_.erase(计时);
}

} // namespace k3
