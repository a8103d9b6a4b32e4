// Making the program's long-lived objects: the platform's parts, the core the context owns, the
// windows and their hook-ups.
#include "app/composition.h"

#include <cstdint>
#include <utility>

#include "app/hookups.h"
#include "app/program_flow.h"
#include "app/splash.h"
#include "app/update_check.h"
#include "platform/http.h"
#include "platform/ini_file.h"
#include "platform/qt/desktop_browser.h"
#include "platform/qt/qt_message_box.h"
#include "platform/sound.h"
#include "platform/system_clock.h"
#include "service/prefetched_source.h"
#include "service/service_source.h"
#include "update/updater_image.h"

namespace k3 {

平台部件 新建系统平台(std::function<void(const std::string&)> 配置提示,
                      const std::function<std::unique_ptr<HTTP平台>()>& 新建HTTP,
                      std::string& 错误) {
    平台部件 平台;
    平台.消息框 = std::make_unique<类_Qt消息框>();
    平台.配置文件 = std::make_unique<类_INI文件>(std::move(配置提示));
    平台.时钟 = std::make_unique<类_系统时钟>();
    平台.浏览器 = std::make_unique<类_桌面浏览器>();
    平台.更新器映像 = 更新器映像();
    auto 服务 = 新建服务数据源(新建HTTP(), 错误);
    auto 广告 = 新建服务数据源(新建HTTP(), 错误);
    if (服务 && 广告) {
        平台.开奖服务 = std::make_unique<类_预取数据源>(std::move(服务));
        平台.广告服务 = std::move(广告);
    }
    return 平台;
}

std::unique_ptr<类_应用上下文> 组装程序(平台部件 平台) {
    核心部件 核心;
    核心.玩法模式表 = std::make_unique<类_玩法模式表>();
    // Read before the source moves to its thread, where only that thread may ask it.
    const std::int64_t 服务时区偏移秒 = 平台.开奖服务->服务时区偏移秒();
    核心.服务线程 = std::make_unique<类_服务线程>(std::move(平台.开奖服务));
    if (平台.广告服务) {
        核心.广告线程 = std::make_unique<类_服务线程>(std::move(平台.广告服务));
    }
    auto 上下文 = std::make_unique<类_应用上下文>(std::move(平台));
    auto& 程序 = *上下文;
    核心.计划引擎 = std::make_unique<类_计划引擎>(*核心.玩法模式表);
    核心.刷新周期 = std::make_unique<类_刷新周期>(*核心.服务线程, 程序.时钟(), 程序.消息框(),
                                                  *核心.计划引擎, 服务时区偏移秒);
    核心.档案 = 接上档案(*核心.服务线程, *核心.刷新周期, 程序.消息框(), 程序.时钟());
    核心.计划员矩阵 = std::make_unique<类_按钮矩阵>(程序.消息框());
    核心.公式矩阵 = std::make_unique<类_按钮矩阵>(程序.消息框());
    核心.启动窗口 = std::make_unique<类_启动窗口>(程序.版本(), 程序);
    核心.程序流程 = std::make_unique<类_程序流程>(类_程序流程::部件{
        .服务线程 = *核心.服务线程,
        .消息框 = 程序.消息框(),
        .配置文件 = 程序.配置文件(),
        .计划引擎 = *核心.计划引擎,
        .刷新周期 = *核心.刷新周期,
        .计划员矩阵 = *核心.计划员矩阵,
        .公式矩阵 = *核心.公式矩阵,
        .启动窗口 = *核心.启动窗口,
        .版本 = 程序.版本(),
        .配置路径 = 程序.主窗口配置路径(),
        .结束 = 程序,
        // The check reaches the updater's parts the context holds, the splash among them.
        .检查更新 =
            [部件 =
                 更新检查部件{
                     .版本 = 程序.版本(),
                     .消息框 = 程序.消息框(),
                     .文件与进程 = 程序.文件与进程(),
                     .更新器路径 = 程序.更新器路径(),
                     .更新器映像 = 程序.更新器映像(),
                     .启动窗口 = *核心.启动窗口,
                     .结束 = 程序,
                     .配置文件 = 程序.配置文件(),
                     .配置路径 = 程序.主窗口配置路径(),
                     .时钟 = 程序.时钟(),
                     .刚试过的版本 = 程序.刚试过的更新版本(),
                 }](const std::string& 公布版本, const std::string& 更新地址) {
                return 检查更新(部件, 公布版本, 更新地址);
            },
    });
    上下文->接管(std::move(核心));
    return 上下文;
}

类_托盘接入::部件 托盘接入部件(类_应用上下文& 上下文) {
    return {
        .配置文件 = 上下文.配置文件(),
        .版本 = 上下文.版本(),
        .计划引擎 = *上下文.计划引擎(),
        .刷新周期 = *上下文.刷新周期(),
        .配置路径 = 上下文.主窗口配置路径(),
        .结束 = 上下文,
        .已启动 = [&上下文] { return 上下文.已启动(); },
    };
}

类_群发接入::部件 群发接入部件(类_应用上下文& 上下文) {
    return {
        .配置文件 = 上下文.配置文件(),
        .配置路径 = 当前目录配置路径(),
        .版本 = 上下文.版本(),
        .刷新周期 = *上下文.刷新周期(),
        .计划引擎 = *上下文.计划引擎(),
    };
}

void 组装窗口(程序窗口& 窗口, 类_应用上下文& 上下文) {
    窗口.主窗口 = std::make_unique<MainWindow>(上下文);
    // The plan box shows the first plans; the broadcast and the draw notice join later.
    接上钩子(上下文.刷新周期()->计划板(), *窗口.主窗口, {}, {});
}

void 接上窗口(程序窗口& 窗口, 类_应用上下文& 上下文) {
    MainWindow& 主窗口 = *窗口.主窗口;
    // The group-send window and the chat windows, reached through the 群发分享 button.
    窗口.群发接入 = std::make_unique<类_群发接入>(群发接入部件(上下文), 主窗口, 新建桌面部件());
    // The icon in the notification area and the notice of each draw, where the desktop has one.
    窗口.托盘接入 = std::make_unique<类_托盘接入>(托盘接入部件(上下文), 主窗口, 新建程序托盘(),
                                                  新建系统提示音());
    接上钩子(
        上下文.刷新周期()->计划板(), 主窗口, [&窗口] { 窗口.群发接入->群发分享().执行群发(); },
        窗口.托盘接入->开奖处理());
}

} // namespace k3
