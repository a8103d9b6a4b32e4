// The window's worker thread and its two queues.
#include "app/background_thread.h"

namespace k3 {

类_后台线程::类_后台线程() : 线程_([this] { 循环(); }) {}

类_后台线程::~类_后台线程() {
    {
        std::lock_guard 守(锁_);
        停_ = true;
        任务_.clear();
    }
    有任务_.notify_all();
    线程_.join();
    结果_.清空();
}

void 类_后台线程::排入任务(std::function<void()> 任务) {
    {
        std::lock_guard 守(锁_);
        任务_.push_back(std::move(任务));
    }
    有任务_.notify_one();
}

void 类_后台线程::排入结果(std::function<void()> 交付) {
    结果_.排入(std::move(交付));
}

void 类_后台线程::循环() {
    for (;;) {
        std::function<void()> 任务;
        {
            std::unique_lock 守(锁_);
            有任务_.wait(守, [this] { return 停_ || !任务_.empty(); });
            if (停_) {
                return;
            }
            任务 = std::move(任务_.front());
            任务_.pop_front();
        }
        任务();
    }
}

} // namespace k3
