// A thread of a window's own for work too long for the GUI thread (recomputing plans over an
// archive range, writing an export): jobs run one at a time in order, and each result comes back
// to the GUI thread as an event.
#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "app/result_queue.h"

namespace k3 {

class 类_后台线程 {
public:
    类_后台线程();
    // Drops the jobs still waiting, tells the running one to stop and waits for it; results not
    // yet delivered are dropped.
    ~类_后台线程();
    类_后台线程(const 类_后台线程&) = delete;
    类_后台线程& operator=(const 类_后台线程&) = delete;

    // Runs `任务`(stop flag) on the thread; `完成`(result) then runs on the GUI thread unless
    // `接收者` has gone. A long job looks at the flag now and then and gives up when it is set.
    template <class 任务类型, class 完成类型>
    void 执行(QObject* 接收者, 任务类型 任务, 完成类型 完成) {
        using 结果类型 = decltype(任务(std::declval<const std::atomic<bool>&>()));
        auto 守 = std::make_shared<QPointer<QObject>>(接收者);
        auto 完成包 = std::make_shared<完成类型>(std::move(完成));
        排入任务([this, 任务 = std::move(任务), 守, 完成包]() mutable {
            auto 结果 = std::make_shared<结果类型>(任务(停_));
            // Moved on, so that the receiver's guard and the completion are only ever released
            // on the GUI thread.
            排入结果([守 = std::move(守), 完成包 = std::move(完成包), 结果 = std::move(结果)] {
                if (*守) {
                    (*完成包)(std::move(*结果));
                }
            });
        });
    }

private:
    void 排入任务(std::function<void()> 任务);
    void 排入结果(std::function<void()> 交付);
    void 循环(); // on the thread

    std::mutex 锁_;
    std::condition_variable 有任务_;
    std::deque<std::function<void()>> 任务_;
    std::atomic<bool> 停_{false};
    类_结果回送 结果_;
    std::thread 线程_;
};

} // namespace k3
