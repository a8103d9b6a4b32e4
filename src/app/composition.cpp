// Making the program's core objects and handing them to the context.
#include "app/composition.h"

#include <cstdint>
#include <utility>

#include "app/program_flow.h"
#include "app/splash.h"
#include "app/update_check.h"

namespace k3 {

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
            [&程序](const std::string& 公布版本, const std::string& 更新地址) {
                return 检查更新(程序, 公布版本, 更新地址);
            },
    });
    上下文->接管(std::move(核心));
    return 上下文;
}

} // namespace k3
