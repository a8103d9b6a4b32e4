// The archive thread's loop and the queue of results between it and the GUI thread.
#include "app/archive_thread.h"

namespace k3 {

类_档案线程::类_档案线程() : 线程_([this] { 运行(); }) {}

类_档案线程::~类_档案线程() {
    {
        std::lock_guard 守(锁_);
        结束_ = true;
    }
    有任务_.notify_one();
    线程_.join();
    结果_.清空();
}

void 类_档案线程::排入任务(std::function<void()> 任务, 结束时 到结束) {
    {
        std::lock_guard 守(锁_);
        任务_.push_back({std::move(任务), 到结束});
    }
    有任务_.notify_one();
}

void 类_档案线程::排入结果(std::function<void()> 交付) {
    {
        std::lock_guard 守(锁_);
        if (结束_) {
            return;
        }
    }
    结果_.排入(std::move(交付));
}

void 类_档案线程::运行() {
    for (;;) {
        std::function<void()> 任务;
        {
            std::unique_lock 守(锁_);
            有任务_.wait(守, [this] { return 结束_ || !任务_.empty(); });
            if (任务_.empty()) {
                return;
            }
            任务项 项 = std::move(任务_.front());
            任务_.pop_front();
            if (结束_ && 项.到结束 == 结束时::放弃) {
                continue;
            }
            任务 = std::move(项.做);
        }
        任务();
    }
}

} // namespace k3
