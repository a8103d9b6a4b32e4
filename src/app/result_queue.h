// Results a worker thread has made, waiting for the GUI thread: each is handed over by a queued
// event that carries nothing, while the result itself waits here under a lock of ours, which
// ThreadSanitizer sees, unlike Qt's own.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

namespace k3 {

class 类_结果回送 {
public:
    类_结果回送() = default; // on the GUI thread, which the deliveries then run on
    类_结果回送(const 类_结果回送&) = delete;
    类_结果回送& operator=(const 类_结果回送&) = delete;

    // From any thread: `交付` runs on the GUI thread, after those given before it, unless the
    // queue is emptied first.
    void 排入(std::function<void()> 交付);
    // On the GUI thread: drops the deliveries still waiting.
    void 清空();

private:
    // Gets the events that carry nothing, one for each delivery. A plain event rather than a
    // queued functor: the functor would be made on the worker thread and read on the GUI thread,
    // handed over through Qt's own locks, which ThreadSanitizer does not see.
    class 回送对象 final : public QObject {
    public:
        explicit 回送对象(类_结果回送& 队列) : 队列_(队列) {}

    protected:
        void customEvent(QEvent* 事件) override;

    private:
        类_结果回送& 队列_;
    };

    void 交付一个();

    std::mutex 锁_;
    std::deque<std::function<void()>> 结果_;
    回送对象 回送_{*this}; // last: its events go before the queue does
};

} // namespace k3
