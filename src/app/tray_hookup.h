// The notification area joined to the program: the icon, its tooltip following the latest draw
// and the countdown, and the notice of each new draw; 接上钩子 joins the notice to the plan board.
#pragma once

#include <QTimer>

#include "platform/qt/qt_tray.h"
#include "program/draw_notice.h"

namespace k3 {

class 类_应用上下文;

class 类_托盘接入 {
public:
    // Needs the Qt application; the main window's settings path is read at each draw.
    explicit 类_托盘接入(类_应用上下文& 上下文);
    // Unhooks the notice from the plan board.
    ~类_托盘接入();
    类_托盘接入(const 类_托盘接入&) = delete;
    类_托盘接入& operator=(const 类_托盘接入&) = delete;

    // What the plan board calls after each new draw.
    类_计划板::开奖处理 开奖处理();

    类_开奖通知& 通知() { return 通知_; }
    类_Qt托盘& 托盘() { return 托盘_; }
    // The tooltip brought up to date now rather than at the next second.
    void 更新提示();

private:
    类_应用上下文& 上下文_;
    类_Qt托盘 托盘_;
    类_开奖通知 通知_;
    QTimer 提示时钟_;
};

} // namespace k3
