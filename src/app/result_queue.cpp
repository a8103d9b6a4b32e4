// The queue of deliveries from a worker thread to the GUI thread.
#include "app/result_queue.h"

#include <QCoreApplication>
#include <QEvent>

namespace k3 {

void 类_结果回送::排入(std::function<void()> 交付) {
    {
        std::lock_guard 守(锁_);
        结果_.push_back(std::move(交付));
    }
    QCoreApplication::postEvent(&回送_, new QEvent(QEvent::User));
}

void 类_结果回送::回送对象::customEvent(QEvent* 事件) {
    if (事件->type() == QEvent::User) {
        队列_.交付一个();
    }
}

void 类_结果回送::清空() {
    std::lock_guard 守(锁_);
    结果_.clear();
}

void 类_结果回送::交付一个() {
    std::function<void()> 交付;
    {
        std::lock_guard 守(锁_);
        if (结果_.empty()) {
            return;
        }
        交付 = std::move(结果_.front());
        结果_.pop_front();
    }
    交付();
}

} // namespace k3
