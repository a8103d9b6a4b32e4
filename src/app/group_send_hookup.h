// The broadcast joined to the program: the desktop, the chat-window list and the group-send
// window, wired to the main window's 群发分享 button; 接上钩子 joins it to every refresh of the
// plan display.
#pragma once

#include "broadcast/chat_window_list.h"
#include "broadcast/group_send_window.h"
#include "platform/desktop_parts.h"

#include <QObject>
#include <memory>
#include <string>

namespace k3 {

class MainWindow;
class 类_配置文件;
class 类_刷新周期;
class 类_计划引擎;
struct 版本信息;

class 类_群发接入 {
public:
    // What the hook-up reaches of the program; every one outlives it.
    struct 部件 {
        类_配置文件& 配置文件;
        // "配置.ini", where the group-send window keeps its settings.
        std::string 配置路径;
        const 版本信息& 版本;
        类_刷新周期& 刷新周期;
        类_计划引擎& 计划引擎;
    };

    // Needs the Qt application; types into chat windows through `桌面`, which it keeps.
    类_群发接入(部件 所用, MainWindow& 主窗口, 桌面部件 桌面);
    ~类_群发接入();
    类_群发接入(const 类_群发接入&) = delete;
    类_群发接入& operator=(const 类_群发接入&) = delete;

    类_群发分享& 群发分享() { return *群发_; }
    类_聊天窗口列表& 聊天窗口列表() { return *列表_; }
    // Whether the group-send window is sending; that window sets it.
    bool 正在群发() const { return 正在群发_; }

private:
    部件 部件_;
    桌面部件 桌面_;
    bool 正在群发_ = false;
    std::unique_ptr<类_聊天窗口列表> 列表_;
    std::unique_ptr<类_群发分享> 群发_;
    // The main window may outlive the hook-up: its button reaches this only while it lives.
    QObject 连接守_;
};

} // namespace k3
