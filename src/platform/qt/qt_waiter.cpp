// Event-serving waits on the GUI thread.
#include "platform/qt/qt_waiter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace k3 {

void 类_Qt等待::等待(int 毫秒) {
    if (QCoreApplication::instance() == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(毫秒));
        return;
    }
    QEventLoop 循环;
    QTimer 计时;
    计时.setSingleShot(true);
    计时.setTimerType(Qt::PreciseTimer);
    QObject::connect(&计时, &QTimer::timeout, &循环, &QEventLoop::quit);
    计时.start(毫秒 > 0 ? 毫秒 : 0);
    循环.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace k3
