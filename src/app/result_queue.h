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
    void 交付一个();

    std::mutex 锁_;
    std::deque<std::function<void()>> 结果_;
    QObject 回送_;
};

} // namespace k3
