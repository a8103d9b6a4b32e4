// Making, initialising and releasing the application context.
#include "app/context.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "app/program_flow.h"
#include "app/splash.h"
#include "platform/path_text.h"
#include "update/update_check.h"

namespace k3 {

类_应用上下文::类_应用上下文(平台部件 平台) : 平台_(std::move(平台)) {
    if (!平台_.文件与进程) {
        平台_.文件与进程 = 新建系统文件与进程();
    }
    玩法模式表_ = std::make_unique<类_玩法模式表>();
    // Read before the source moves to its thread, where only that thread may ask it.
    const std::int64_t 服务时区偏移秒 = 平台_.开奖服务->服务时区偏移秒();
    服务线程_ = std::make_unique<类_服务线程>(std::move(平台_.开奖服务));
    if (平台_.广告服务) {
        广告线程_ = std::make_unique<类_服务线程>(std::move(平台_.广告服务));
    }
    程序流程_ = std::make_unique<类_程序流程>(*this);
    计划引擎_ = std::make_unique<类_计划引擎>(*玩法模式表_);
    刷新周期_ =
        std::make_unique<类_刷新周期>(*服务线程_, 时钟(), 消息框(), *计划引擎_, 服务时区偏移秒);
    档案_ = 接上档案(*this);
    计划员矩阵_ = std::make_unique<类_按钮矩阵>(消息框());
    启动窗口_ = std::make_unique<类_启动窗口>(*this);
    公式矩阵_ = std::make_unique<类_按钮矩阵>(消息框());
}

类_应用上下文::~类_应用上下文() {
    释放();
}

void 类_应用上下文::释放() {
    // Each object goes before those it refers to: the reverse of the order they were made in.
    公式矩阵_.reset();
    启动窗口_.reset();
    计划员矩阵_.reset();
    档案_.reset();
    刷新周期_.reset();
    计划引擎_.reset();
    程序流程_.reset();
    广告线程_.reset();
    服务线程_.reset();
    玩法模式表_.reset();
}

void 类_应用上下文::请求结束() {
    结束请求_ = true;
    if (服务线程_) {
        服务线程_->中止();
    }
    if (广告线程_) {
        广告线程_->中止();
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
