// The application context: the one owner of every long-lived object of the program.
#pragma once

#include <memory>
#include <string>
#include <string_view>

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
    // The updater's complete executable, written beside the program to hand an update over;
    // empty where the build carries none.
    std::string_view 更新器映像;
};

// Everything is made when the context is made and released in the reverse order when it goes;
// nothing outside may replace what it holds. Windows are not here: their controls belong to them.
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
    std::string_view 更新器映像() const { return 平台_.更新器映像; }
    类_服务线程& 广告线程() { return 广告线程_ ? *广告线程_ : *服务线程_; }

    // The long-lived objects; null once released.
    类_玩法模式表* 玩法模式表() const { return 玩法模式表_.get(); }
    类_服务线程* 服务线程() const { return 服务线程_.get(); }
    类_程序流程* 程序流程() const { return 程序流程_.get(); }
    类_计划引擎* 计划引擎() const { return 计划引擎_.get(); }
    类_刷新周期* 刷新周期() const { return 刷新周期_.get(); }
    类_档案接入* 档案() const { return 档案_.get(); }
    类_按钮矩阵* 计划员矩阵() const { return 计划员矩阵_.get(); }
    类_启动窗口* 启动窗口() const { return 启动窗口_.get(); }
    类_按钮矩阵* 公式矩阵() const { return 公式矩阵_.get(); }
    // Closes the archive ahead of the rest, storing what is left to store.
    void 关闭档案() { 档案_.reset(); }

    // The edition and the updater's path, set by the initialisers.
    const 版本信息& 版本() const { return 版本_; }
    void 置版本(版本信息 版本) { 版本_ = std::move(版本); }
    const std::string& 更新器路径() const { return 更新器路径_; }
    // The updater's --after-update argument: that version is not offered again.
    const std::string& 刚试过的更新版本() const { return 刚试过的更新版本_; }
    void 置刚试过的更新版本(std::string 版本) { 刚试过的更新版本_ = std::move(版本); }
    // "配置.ini" as the main window found it when it was made.
    const std::string& 主窗口配置路径() const { return 主窗口配置路径_; }
    void 置主窗口配置路径(std::string 路径) { 主窗口配置路径_ = std::move(路径); }
    // Whether start-up has gone through to the countdown.
    bool 已启动() const { return 已启动_; }
    void 置已启动() { 已启动_ = true; }

private:
    friend void 运行初始化(类_应用上下文& 上下文, const std::string& 程序目录);

    平台部件 平台_;
    bool 结束请求_ = false;
    版本信息 版本_;
    std::string 更新器路径_;
    std::string 刚试过的更新版本_;
    std::string 主窗口配置路径_;
    bool 已启动_ = false;
    // In the order they are made, and released in the reverse order.
    std::unique_ptr<类_玩法模式表> 玩法模式表_;
    std::unique_ptr<类_服务线程> 服务线程_;
    std::unique_ptr<类_服务线程> 广告线程_;
    std::unique_ptr<类_程序流程> 程序流程_;
    std::unique_ptr<类_计划引擎> 计划引擎_;
    std::unique_ptr<类_刷新周期> 刷新周期_;
    std::unique_ptr<类_档案接入> 档案_; // stores what is left to store as it goes
    std::unique_ptr<类_按钮矩阵> 计划员矩阵_;
    std::unique_ptr<类_启动窗口> 启动窗口_;
    std::unique_ptr<类_按钮矩阵> 公式矩阵_;
};

// "配置.ini" in the current directory, where the main window and the group-send window keep their
// settings. A current directory that has gone leaves the file name alone: reads give defaults.
std::string 当前目录配置路径();

// The initialisers, in their order: remove a leftover updater beside the executable, compile the
// play names, set the edition. `程序目录` is the folder of the executable.
void 运行初始化(类_应用上下文& 上下文, const std::string& 程序目录);

} // namespace k3
