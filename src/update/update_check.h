// The update check at start-up: compare versions, ask the user, hand over to the updater.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "records/records.h"

namespace k3 {

// What the check needs from the program around it.
struct 更新环境 {
    const 版本信息& 版本;
    类_消息框& 消息框;
    类_文件与进程& 文件与进程;
    std::string 更新器路径;             // where the updater's image is written and started from
    std::string_view 更新器映像;        // the updater's complete executable
    std::function<void()> 关闭启动窗口; // closes the splash and lets pending events through
    std::function<void()> 结束程序;     // ends the process with exit code 0; does not return
    // Where the last update handed over to is recorded (the settings file), and today's number.
    类_配置文件* 配置 = nullptr;
    std::string 配置路径;
    std::int64_t 今天 = 0;
    // The version the updater started this run for (its --after-update argument); empty when the
    // user started the program.
    std::string 刚试过的版本;
};

// The longest update address handed to the updater: an argument list has a limit.
inline constexpr std::size_t 更新地址上限 = 2048;

// What the user is told when the update the service announces has been tried today already.
std::string 今天已试过文本(const 版本信息& 版本, std::string_view 新版本);

// What the user is told when the updater cannot be written or started: start-up goes on.
inline constexpr std::string_view 更新器写入失败文本 =
    "无法在程序所在的文件夹写出更新器（文件夹可能是只读的），本次没有更新，程序以当前版本继续运行"
    "。";
inline constexpr std::string_view 更新器启动失败文本 =
    "无法启动更新器，本次没有更新，程序以当前版本继续运行。";
inline constexpr std::string_view 更新地址无效文本 =
    "服务器公布的更新地址无效，本次没有更新，程序以当前版本继续运行。";

// The updater's file in the run directory.
std::string 更新器路径(const std::string& 运行目录);

// The question shown when a newer version is announced.
std::string 更新询问文本(const 版本信息& 版本, std::string_view 新版本);

// The updater's five arguments: product name, running version, new version, update address and
// the program's executable file name.
std::vector<std::string> 更新器参数(const 版本信息& 版本, std::string_view 新版本,
                                    std::string_view 更新地址);

// True when start-up goes on; false when the user refused the update. When the user accepts, the
// updater is written (if missing) and started, and the program ends inside this call. A text
// that is no version offers no update; an update tried today already (this run's
// --after-update, or the record in the settings file) is not started again: the user is told
// once and start-up goes on, as it does when the updater cannot be written or started.
bool 检查更新(更新环境& 环境, std::string_view 新版本, std::string_view 更新地址);

} // namespace k3
