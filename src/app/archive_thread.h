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

#include "app/result_queue.h"
#include "archive/draw_archive.h"

namespace k3 {

class 类_档案线程 {
public:
    类_档案线程();
    // Runs the jobs still waiting that must run, so that every draw the program took in is stored,
    // drops the others, and ends the thread; results still on their way are not delivered.
    ~类_档案线程();
    类_档案线程(const 类_档案线程&) = delete;
    类_档案线程& operator=(const 类_档案线程&) = delete;

    // What becomes of a job still waiting when the program ends.
    enum class 结束时 { 照做, 放弃 };

    // Runs `任务`(archive) on the archive's thread; `完成`(result) then runs on the GUI thread,
    // unless `接收者` has gone by then. A job that may be `放弃` (a read for a window, the
    // service's longer past, which the next start asks for again) does not hold up the program's
    // end.
    template <class 任务类型, class 完成类型>
    void 执行(QObject* 接收者, 任务类型 任务, 完成类型 完成, 结束时 到结束 = 结束时::照做) {
        using 结果类型 = decltype(任务(std::declval<类_开奖档案&>()));
        auto 守 = std::make_shared<QPointer<QObject>>(接收者);
        auto 完成包 = std::make_shared<完成类型>(std::move(完成));
        排入任务(
            [this, 任务 = std::move(任务), 守, 完成包]() mutable {
                auto 结果 = std::make_shared<结果类型>(任务(档案_));
                排入结果([守, 完成包, 结果] {
                    if (*守) {
                        (*完成包)(std::move(*结果));
                    }
                });
            },
            到结束);
    }

private:
    struct 任务项 {
        std::function<void()> 做;
        结束时 到结束;
    };
    void 排入任务(std::function<void()> 任务, 结束时 到结束);
    void 排入结果(std::function<void()> 交付);
    void 运行(); // the thread's body

    类_开奖档案 档案_; // used on the archive's thread only
    std::mutex 锁_;
    std::condition_variable 有任务_;
    std::deque<任务项> 任务_;
    bool 结束_ = false;
    类_结果回送 结果_;
    std::thread 线程_;
};

} // namespace k3
