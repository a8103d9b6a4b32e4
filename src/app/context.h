// The application context: the one owner of the program's long-lived objects, and their release
// order. They are made by the composition root (app/composition.h) and handed over.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/program_end.h"
#include "app/program_parts.h"
#include "records/records.h"

namespace k3 {

// Holds the platform parts from the start and the core objects once they are handed over (接管),
// and releases them in the reverse order when it goes; nothing outside may replace what it holds.
// Windows are not here: their controls belong to them.
class 类_应用上下文 final : public 类_结束请求 {
public:
    // The draw sources of `平台` have gone to the service threads already.
    explicit 类_应用上下文(平台部件 平台);
    ~类_应用上下文() override;
    类_应用上下文(const 类_应用上下文&) = delete;
    类_应用上下文& operator=(const 类_应用上下文&) = delete;

    // Takes the core objects, made with references to this context's parts.
    void 接管(核心部件 核心);
    // Releases the objects in their fixed order; the destructor calls it.
    void 释放();

    // The service threads drop what they are doing, and the event loop ends.
    void 请求结束() override;
    bool 已请求结束() const override { return 结束请求_; }

    类_消息框& 消息框() { return *消息框_; }
    类_配置文件& 配置文件() { return *配置文件_; }
    类_时钟& 时钟() { return *时钟_; }
    类_浏览器& 浏览器() { return *浏览器_; }
    类_文件与进程& 文件与进程() { return *文件与进程_; }
    std::string_view 更新器映像() const { return 更新器映像_; }
    类_服务线程& 广告线程() { return 核心_.广告线程 ? *核心_.广告线程 : *核心_.服务线程; }

    // The long-lived objects; null before they are handed over and once released.
    类_玩法模式表* 玩法模式表() const { return 核心_.玩法模式表.get(); }
    类_服务线程* 服务线程() const { return 核心_.服务线程.get(); }
    类_程序流程* 程序流程() const { return 核心_.程序流程.get(); }
    类_计划引擎* 计划引擎() const { return 核心_.计划引擎.get(); }
    类_刷新周期* 刷新周期() const { return 核心_.刷新周期.get(); }
    类_档案接入* 档案() const { return 核心_.档案.get(); }
    类_按钮矩阵* 计划员矩阵() const { return 核心_.计划员矩阵.get(); }
    类_启动窗口* 启动窗口() const { return 核心_.启动窗口.get(); }
    类_按钮矩阵* 公式矩阵() const { return 核心_.公式矩阵.get(); }
    // Closes the archive ahead of the rest, storing what is left to store.
    void 关闭档案() { 核心_.档案.reset(); }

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

    std::unique_ptr<类_消息框> 消息框_;
    std::unique_ptr<类_配置文件> 配置文件_;
    std::unique_ptr<类_时钟> 时钟_;
    std::unique_ptr<类_浏览器> 浏览器_;
    std::unique_ptr<类_文件与进程> 文件与进程_;
    std::string_view 更新器映像_;
    bool 结束请求_ = false;
    版本信息 版本_;
    std::string 更新器路径_;
    std::string 刚试过的更新版本_;
    std::string 主窗口配置路径_;
    bool 已启动_ = false;
    核心部件 核心_;
};

// "配置.ini" in the current directory, where the main window and the group-send window keep their
// settings. A current directory that has gone leaves the file name alone: reads give defaults.
std::string 当前目录配置路径();

// The initialisers, in their order: remove a leftover updater beside the executable, compile the
// play names, set the edition. `程序目录` is the folder of the executable.
void 运行初始化(类_应用上下文& 上下文, const std::string& 程序目录);

} // namespace k3
