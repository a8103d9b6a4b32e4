// The archive's own thread: it owns the draw archive, runs one job at a time in the order they
// were given, and hands each result back to the GUI thread as an event, so that opening, checking,
// writing and reading the file never hold the window.
#pragma once

#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "archive/draw_archive.h"

namespace k3 {

class 类_档案线程 {
public:
    类_档案线程();
    // Runs the jobs still waiting, so that every draw handed over is stored, then ends the thread;
    // results still on their way are not delivered.
    ~类_档案线程();
    类_档案线程(const 类_档案线程&) = delete;
    类_档案线程& operator=(const 类_档案线程&) = delete;

    // Runs `任务`(archive) on the archive's thread; `完成`(result) then runs on the GUI thread,
    // unless `接收者` has gone by then.
    template <class 任务类型, class 完成类型>
    void 执行(QObject* 接收者, 任务类型 任务, 完成类型 完成) {
        using 结果类型 = decltype(任务(std::declval<类_开奖档案&>()));
        auto 守 = std::make_shared<QPointer<QObject>>(接收者);
        auto 完成包 = std::make_shared<完成类型>(std::move(完成));
        排入任务([this, 任务 = std::move(任务), 守, 完成包]() mutable {
            auto 结果 = std::make_shared<结果类型>(任务(档案_));
            排入结果([守, 完成包, 结果] {
                if (*守) {
                    (*完成包)(std::move(*结果));
                }
            });
        });
    }

private:
    void 排入任务(std::function<void()> 任务);
    void 排入结果(std::function<void()> 交付);
    void 运行();     // the thread's body
    void 交付结果(); // on the GUI thread

    类_开奖档案 档案_; // used on the archive's thread only
    std::mutex 锁_;
    std::condition_variable 有任务_;
    std::deque<std::function<void()>> 任务_;
    std::deque<std::function<void()>> 结果_;
    bool 结束_ = false;
    QObject 回送_; // lives on the GUI thread
    std::thread 线程_;
};

} // namespace k3
