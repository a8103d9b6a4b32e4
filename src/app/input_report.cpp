// Prints "input_ms N" for each F12 press, N in milliseconds of CLOCK_MONOTONIC (steady_clock).
#include "app/input_report.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <chrono>
#include <cstdio>

namespace k3 {

类_输入报告::类_输入报告() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool 类_输入报告::eventFilter(QObject*, QEvent* 事件) {
    // A press reaches the window and then each widget it is passed on to: the first one counts.
    if (事件->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(事件)->key() == Qt::Key_F12 &&
        事件->spontaneous()) {
        const double 毫秒 = std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
        std::printf("input_ms %.3f\n", 毫秒);
        std::fflush(stdout);
        return true;
    }
    return false;
}

} // namespace k3
