// The application context's hand-over and release, and the initialisers.
#include "app/context.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "app/program_flow.h"
#include "app/splash.h"
#include "platform/path_text.h"
#include "update/update_check.h"

namespace k3 {

类_应用上下文::类_应用上下文(平台部件 平台)
    : 消息框_(std::move(平台.消息框)), 配置文件_(std::move(平台.配置文件)),
      时钟_(std::move(平台.时钟)), 浏览器_(std::move(平台.浏览器)),
      文件与进程_(std::move(平台.文件与进程)), 更新器映像_(平台.更新器映像) {
    if (!文件与进程_) {
        文件与进程_ = 新建系统文件与进程();
    }
}

类_应用上下文::~类_应用上下文() {
    释放();
}

void 类_应用上下文::接管(核心部件 核心) {
    核心_ = std::move(核心);
}

void 类_应用上下文::释放() {
    // Each object goes before those it refers to: the reverse of the order they were made in.
    核心_.程序流程.reset();
    核心_.启动窗口.reset();
    核心_.公式矩阵.reset();
    核心_.计划员矩阵.reset();
    核心_.档案.reset();
    核心_.刷新周期.reset();
    核心_.计划引擎.reset();
    核心_.广告线程.reset();
    核心_.服务线程.reset();
    核心_.玩法模式表.reset();
}

void 类_应用上下文::请求结束() {
    结束请求_ = true;
    if (核心_.服务线程) {
        核心_.服务线程->中止();
    }
    if (核心_.广告线程) {
        核心_.广告线程->中止();
    }
    QCoreApplication::exit(0);
}

std::string 当前目录配置路径() {
    std::error_code 错误;
    return 路径文本(std::filesystem::current_path(错误) / 文本路径("配置.ini"));
}

void 运行初始化(类_应用上下文& 上下文, const std::string& 程序目录) {
    // An updater left behind by an earlier update is removed before any window opens.
    上下文.更新器路径_ = 更新器路径(程序目录);
    上下文.文件与进程().删除文件(上下文.更新器路径_);
    // The play-name patterns compile when the context is made; the edition comes last.
    上下文.版本_ = 本版版本信息();
}

} // namespace k3
