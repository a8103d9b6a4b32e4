// The composition root: every long-lived object of the program is made here, in one order, with
// the few references each one uses; main.cpp only calls these in the turns of start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/context.h"
#include "app/group_send_hookup.h"
#include "app/main_window.h"
#include "app/tray_hookup.h"
#include "platform/http.h"

namespace k3 {

// The system's own platform parts: message boxes, the settings file, the clock, the browser, a
// service client for the draws and one for the adverts, each over its own HTTP platform from
// `新建HTTP` (the executable's 新建程序HTTP平台, which loads libcurl late), and the updater's
// image. `配置提示` shows what the settings file has to say. With service settings that are wrong
// the clients are left empty and `错误` says why.
平台部件 新建系统平台(std::function<void(const std::string&)> 配置提示,
                      const std::function<std::unique_ptr<HTTP平台>()>& 新建HTTP,
                      std::string& 错误);

// Makes the context over `平台` and every core object, hands them to it and returns it; the
// windows and their hook-ups are made afterwards (组装窗口, 接上窗口).
std::unique_ptr<类_应用上下文> 组装程序(平台部件 平台);

// What the notification-area hook-up reaches of the program: parts the context holds.
类_托盘接入::部件 托盘接入部件(类_应用上下文& 上下文);

// What the group-send hook-up reaches of the program, "配置.ini" in the current directory among it.
类_群发接入::部件 群发接入部件(类_应用上下文& 上下文);

// The windows and the hook-ups that join them to the program, released in the reverse order.
struct 程序窗口 {
    std::unique_ptr<MainWindow> 主窗口;
    std::unique_ptr<类_群发接入> 群发接入;
    std::unique_ptr<类_托盘接入> 托盘接入;
};

// The main window joined to the plan board, in a turn of its own.
void 组装窗口(程序窗口& 窗口, 类_应用上下文& 上下文);
// In the turn after the window is filled, as none of it has work before the first poll: the
// group-send window and the chat windows with the desktop's parts, the notification-area icon and
// the draw's sound, and the late hooks joining them to each refresh.
void 接上窗口(程序窗口& 窗口, 类_应用上下文& 上下文);

} // namespace k3
