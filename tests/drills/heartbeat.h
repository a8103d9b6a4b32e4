// A 10 ms timer on the GUI thread whose worst lateness tells how long the window was held.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace k3 {

class 心跳 {
public:
    心跳() {
        QObject::connect(&定时_, &QTimer::timeout,
                         [this] { 最长_ = std::max(最长_, 上次_.restart() - 10); });
        上次_.start();
        定时_.start(10);
    }
    qint64 最长() const { return 最长_; }

private:
    QTimer 定时_;
    QElapsedTimer 上次_;
    qint64 最长_ = 0;
};

} // namespace k3
