// The two bundles the composition root deals in: what the operating system gives, and the core
// objects it makes and hands to the application context.
#pragma once

#include <memory>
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
// A bundle of parameters for the composition root: the draw sources go to the service threads,
// the rest to the context.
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

// The program's own long-lived objects, in the order they are made; the context releases them in
// the reverse order, so that each goes before those it refers to.
struct 核心部件 {
    std::unique_ptr<类_玩法模式表> 玩法模式表;
    std::unique_ptr<类_服务线程> 服务线程;
    std::unique_ptr<类_服务线程> 广告线程; // may be empty: the adverts share the service thread
    std::unique_ptr<类_计划引擎> 计划引擎; // refers to the play-pattern table
    std::unique_ptr<类_刷新周期> 刷新周期;
    std::unique_ptr<类_档案接入> 档案; // stores what is left to store as it goes
    std::unique_ptr<类_按钮矩阵> 计划员矩阵;
    std::unique_ptr<类_按钮矩阵> 公式矩阵;
    std::unique_ptr<类_启动窗口> 启动窗口;
    std::unique_ptr<类_程序流程> 程序流程;
};

} // namespace k3
