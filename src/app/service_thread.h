// The one thread that talks to the draw-data service: it owns the source, runs one job at a time
// in the order they were given, and hands each result back to the GUI thread as an event.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "app/result_queue.h"
#include "program/service_executor.h"
#include "service/draw_source.h"

namespace k3 {

// The queued signal that wakes the service thread. It carries nothing: jobs travel in a queue
// under a mutex of ours, which ThreadSanitizer sees, unlike Qt's own locks.
class ServiceSignals : public QObject {
    Q_OBJECT
signals:
    void jobsWaiting();
};

class 类_服务线程 final : public 类_服务执行器 {
public:
    explicit 类_服务线程(std::unique_ptr<类_开奖数据源> 数据源);
    // Abandons the request in flight and the jobs still waiting, and waits for the thread.
    ~类_服务线程() override;
    类_服务线程(const 类_服务线程&) = delete;
    类_服务线程& operator=(const 类_服务线程&) = delete;

    // Runs `任务`(source) on the service thread; `完成`(result) then runs on the GUI thread, unless
    // `接收者` has gone by then or the thread has been stopped.
    template <class 任务类型, class 完成类型>
    void 执行(QObject* 接收者, 任务类型 任务, 完成类型 完成) {
        using 结果类型 = decltype(任务(std::declval<类_开奖数据源&>()));
        // The receiver is only ever looked at on the GUI thread.
        auto 守 = std::make_shared<QPointer<QObject>>(接收者);
        auto 完成包 = std::make_shared<完成类型>(std::move(完成));
        排入任务([this, 任务 = std::move(任务), 守, 完成包]() mutable {
            auto 结果 = std::make_shared<结果类型>(任务(*数据源_));
            排入结果([守, 完成包, 结果] {
                if (*守) {
                    (*完成包)(std::move(*结果));
                }
            });
        });
    }

    void 排入(std::function<void(类_开奖数据源&)> 工作, std::function<void()> 交付,
              std::weak_ptr<const void> 守) override;

    // Ends the request in flight and fails every later one at once; results that still arrive
    // are dropped. For the end of the program.
    void 中止();

private:
    void 排入任务(std::function<void()> 任务);
    void 排入结果(std::function<void()> 交付);
    void 运行任务(); // on the service thread

    std::unique_ptr<类_开奖数据源> 数据源_;
    bool 已中止_ = false; // read and written on the GUI thread only
    std::mutex 锁_;
    std::deque<std::function<void()>> 任务_;
    类_结果回送 结果_;
    ServiceSignals 信号_; // lives on the GUI thread
    QThread 线程_;
    std::unique_ptr<QObject> 工作_; // lives on the service thread
};

} // namespace k3
