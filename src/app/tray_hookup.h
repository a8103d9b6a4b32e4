// The notification area joined to the program: the icon, its tooltip following the latest draw,
// the countdown and the connection, its click and menu, the notice of each new draw, the
// losing-streak alert and the draw's sound; 接上钩子 joins them to the plan board.
#pragma once

#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/qt_tray.h"
#include "platform/sound.h"
#include "program/draw_notice.h"
#include "program/streak_alert.h"

class QAction;
class QWidget;

namespace k3 {

class 类_刷新周期;
class 类_结束请求;
struct 版本信息;

// The icon in the notification area with the program's own picture.
std::unique_ptr<类_Qt托盘> 新建程序托盘();

class 类_托盘接入 {
public:
    // What the hook-up reaches of the program; every one outlives it.
    struct 部件 {
        类_配置文件& 配置文件;
        const 版本信息& 版本;
        类_计划引擎& 计划引擎;
        类_刷新周期& 刷新周期;
        // "配置.ini" as the main window found it: read at each draw and each time the menu opens.
        const std::string& 配置路径;
        // The menu's 退出.
        类_结束请求& 结束;
        // Whether start-up has gone through to the countdown.
        std::function<bool()> 已启动;
    };

    // Needs the Qt application. The icon and the sound are its own from here on.
    类_托盘接入(部件 所用, QWidget& 主窗口, std::unique_ptr<类_Qt托盘> 托盘,
                std::unique_ptr<类_提示音> 提示音);
    // Unhooks the notice from the plan board.
    ~类_托盘接入();
    类_托盘接入(const 类_托盘接入&) = delete;
    类_托盘接入& operator=(const 类_托盘接入&) = delete;

    // What the plan board calls after each new draw.
    类_计划板::开奖处理 开奖处理();

    类_开奖通知& 通知() { return 通知_; }
    类_连挂提醒& 连挂提醒() { return 连挂_; }
    类_Qt托盘& 托盘() { return *托盘_; }
    QMenu& 菜单() { return 菜单_; }
    // The tooltip brought up to date now rather than at the next second.
    void 更新提示();

    // A left click on the icon: the main window hidden when it is in front, else brought there.
    void 单击();
    // The main window shown, restored from the taskbar and raised in front of the others.
    void 显示主窗口();

private:
    void 建菜单();
    // The menu's checks as 配置.ini has them now: the file may have been edited meanwhile.
    void 读入选项();
    通知设置位置 位置() const;

    部件 部件_;
    QWidget& 主窗口_;
    std::unique_ptr<类_Qt托盘> 托盘_;
    std::unique_ptr<类_提示音> 提示音_;
    类_开奖通知 通知_;
    类_连挂提醒 连挂_;
    QMenu 菜单_;
    QAction* 通知项_ = nullptr;
    QAction* 提示音项_ = nullptr;
    std::vector<std::pair<int, QAction*>> 连挂项_; // 0: off
    bool 已由托盘隐藏_ = false;
    QTimer 提示时钟_;
};

} // namespace k3
