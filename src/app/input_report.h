// For the input-latency benchmark: the moment each F12 key press reaches the program's event
// loop, printed on the monotonic clock that an outside probe shares with it.
#pragma once

#include <QObject>

namespace k3 {

class 类_输入报告 final : public QObject {
public:
    // Watches every key press of the application from construction on.
    类_输入报告();

protected:
    bool eventFilter(QObject* 对象, QEvent* 事件) override;
};

} // namespace k3
