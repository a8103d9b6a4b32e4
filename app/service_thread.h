// The one thread that talks to the draw-data service: it owns the source, runs one job at a time
// in the order they were given, and hands each result back to the GUI thread as an event.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>
#include <memory>
#include <utility>

#include "service/draw_source.h"

namespace k3 {

class 类_服务线程 {
public:
    explicit 类_服务线程(std::unique_ptr<类_开奖数据源> 数据源);
    // Abandons the request in flight and the jobs still waiting, and waits for the thread.
    ~类_服务线程();
    类_服务线程(const 类_服务线程&) = delete;
    类_服务线程& operator=(const 类_服务线程&) = delete;

    // Runs `任务`(source) on the service thread; `完成`(result) then runs on the GUI thread, unless
    // `接收者` has gone by then or the thread has been stopped.
    template <class 任务类型, class 完成类型>
    void 执行(QObject* 接收者, 任务类型 任务, 完成类型 完成) {
        using 结果类型 = decltype(任务(std::declval<类_开奖数据源&>()));
        auto 回送 = [守 = QPointer<QObject>(接收者),
                     完成 = std::move(完成)](结果类型 结果) mutable {
            if (守) {
                完成(std::move(结果));
            }
        };
        QMetaObject::invokeMethod(
            工作_.get(),
            [this, 任务 = std::move(任务), 回送 = std::move(回送)]() mutable {
                结果类型 结果 = 任务(*数据源_);
                QMetaObject::invokeMethod(
                    回送_.get(),
                    [this, 回送 = std::move(回送), 结果 = std::move(结果)]() mutable {
                        if (!已中止_) {
                            回送(std::move(结果));
                        }
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    // Ends the request in flight and fails every later one at once; results that still arrive
    // are dropped. For the end of the program.
    void 中止();

private:
    std::unique_ptr<类_开奖数据源> 数据源_;
    bool 已中止_ = false;           // read and written on the GUI thread only
    std::unique_ptr<QObject> 回送_; // lives on the GUI thread; results are posted to it
    QThread 线程_;
    std::unique_ptr<QObject> 工作_; // lives on the service thread; jobs are posted to it
};

} // namespace k3
