// Starting and stopping the service thread, and the two queues between it and the GUI thread.
#include "app/service_thread.h"

namespace k3 {

类_服务线程::类_服务线程(std::unique_ptr<类_开奖数据源> 数据源)
    : 数据源_(std::move(数据源)), 工作_(std::make_unique<QObject>()) {
    线程_.setObjectName("k3-service");
    工作_->moveToThread(&线程_);
    // Connected before the thread starts, so that the thread sees the connections whole.
    QObject::connect(
        &信号_, &ServiceSignals::jobsWaiting, 工作_.get(), [this] { 运行任务(); },
        Qt::QueuedConnection);
    线程_.start();
}

类_服务线程::~类_服务线程() {
    中止();
    线程_.quit();
    线程_.wait();
    工作_.reset();
    // Jobs that never ran and results never delivered go here.
    {
        std::lock_guard 守(锁_);
        任务_.clear();
    }
    结果_.清空();
}

void 类_服务线程::排入(std::function<void(类_开奖数据源&)> 工作, std::function<void()> 交付,
                       std::weak_ptr<const void> 守) {
    // The delivery passes from the job to its result untouched, so that it is only ever called
    // and freed on the GUI thread.
    auto 交付包 = std::make_shared<std::function<void()>>(std::move(交付));
    排入任务(
        [this, 工作 = std::move(工作), 交付包 = std::move(交付包), 守 = std::move(守)]() mutable {
            工作(*数据源_);
            排入结果([交付包 = std::move(交付包), 守 = std::move(守)] {
                if (!守.expired()) {
                    (*交付包)();
                }
            });
        });
}

void 类_服务线程::中止() {
    已中止_ = true;
    数据源_->中止();
}

void 类_服务线程::排入任务(std::function<void()> 任务) {
    {
        std::lock_guard 守(锁_);
        任务_.push_back(std::move(任务));
    }
    emit 信号_.jobsWaiting();
}

void 类_服务线程::排入结果(std::function<void()> 交付) {
    结果_.排入([this, 交付 = std::move(交付)] {
        if (!已中止_) {
            交付();
        }
    });
}

void 类_服务线程::运行任务() {
    std::function<void()> 任务;
    {
        std::lock_guard 守(锁_);
        if (任务_.empty()) {
            return;
        }
        任务 = std::move(任务_.front());
        任务_.pop_front();
    }
    任务();
    任务 = nullptr;
    // Whatever the job touched happens before what the GUI thread does under the lock next, the
    // end of the thread included, in a way ThreadSanitizer can see through Qt's own waits.
    std::lock_guard 守(锁_);
}

} // namespace k3
