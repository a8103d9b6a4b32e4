// The application context: the one owner of every long-lived object of the program.
#pragma once

#include <memory>
#include <string>

#include "app/archive_hookup.h"
#include "app/service_thread.h"
#include "engine/plan_engine.h"
#include "engine/play_name.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "program/plan_board.h"
#include "program/refresh_cycle.h"
#include "records/records.h"
#include "service/draw_source.h"
#include "widgets/button_matrix.h"

namespace k3 {

class 类_程序流程;
class 类_启动窗口;

// What the operating system gives, one of each; the program passes the real ones, tests fakes.
struct 平台部件 {
    std::unique_ptr<类_消息框> 消息框;
    std::unique_ptr<类_配置文件> 配置文件;
    std::unique_ptr<类_时钟> 时钟;
    std::unique_ptr<类_浏览器> 浏览器;
    std::unique_ptr<类_开奖数据源> 开奖服务; // moves to the service thread
    // The advert box's pages and images on a thread of their own, so that a slow page never
    // holds up the draws; when empty they go through the service thread.
    std::unique_ptr<类_开奖数据源> 广告服务;
    std::unique_ptr<类_文件与进程> 文件与进程; // the system's own when left empty
};

// Everything is made when the context is made, in the order of the members below, and released in
// the reverse order when it goes. Windows are not here: their controls belong to them.
class 类_应用上下文 {
public:
    explicit 类_应用上下文(平台部件 平台);
    ~类_应用上下文();
    类_应用上下文(const 类_应用上下文&) = delete;
    类_应用上下文& operator=(const 类_应用上下文&) = delete;

    // Releases the objects in their fixed order; the destructor calls it.
    void 释放();

    // Asks the program to end with exit code 0, at once: the service thread drops what it is
    // doing, answers still on their way are not delivered, and the event loop ends.
    void 请求结束();
    bool 已请求结束() const { return 结束请求_; }

    类_消息框& 消息框() { return *平台_.消息框; }
    类_配置文件& 配置文件() { return *平台_.配置文件; }
    类_时钟& 时钟() { return *平台_.时钟; }
    类_浏览器& 浏览器() { return *平台_.浏览器; }
    类_文件与进程& 文件与进程() { return *平台_.文件与进程; }
    类_服务线程& 广告线程() { return 广告线程_ ? *广告线程_ : *服务线程; }

    // In the order they are made.
    std::unique_ptr<类_玩法模式表> 玩法模式表;
    std::string 更新器路径;
    std::string 刚试过的更新版本; // the updater's --after-update argument: not offered again
    版本信息 版本;
    std::unique_ptr<类_服务线程> 服务线程;
    初始化数据 初始化;
    std::string 主窗口配置路径;
    std::unique_ptr<类_程序流程> 程序流程;
    bool 已启动 = false;
    std::unique_ptr<类_计划引擎> 计划引擎;
    std::unique_ptr<类_刷新周期> 刷新周期;
    std::unique_ptr<类_档案接入> 档案; // stores what is left to store as it goes
    std::unique_ptr<类_按钮矩阵> 计划员矩阵;
    std::string 群发配置路径;
    bool 正在群发 = false;
    std::unique_ptr<类_启动窗口> 启动窗口;
    std::unique_ptr<类_按钮矩阵> 公式矩阵;

private:
    平台部件 平台_;
    std::unique_ptr<类_服务线程> 广告线程_;
    bool 结束请求_ = false;
};

// "配置.ini" in the current directory, where the main window and the group-send window keep their
// settings. A current directory that has gone leaves the file name alone: reads give defaults.
std::string 当前目录配置路径();

// The initialisers, in their order: remove a leftover updater beside the executable, compile the
// play names, set the edition. `程序目录` is the folder of the executable.
void 运行初始化(类_应用上下文& 上下文, const std::string& 程序目录);

} // namespace k3
