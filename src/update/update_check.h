// The update check at start-up: compare versions, ask the user, hand over to the updater.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
};

// The updater's file in the run directory.
std::string 更新器路径(const std::string& 运行目录);

// The question shown when a newer version is announced.
std::string 更新询问文本(const 版本信息& 版本, std::string_view 新版本);

// The updater's five arguments: product name, running version, new version, update address and
// the program's executable file name.
std::vector<std::string> 更新器参数(const 版本信息& 版本, std::string_view 新版本,
                                    std::string_view 更新地址);

// True when start-up goes on; false when the user refused the update. When the user accepts, the
// updater is written (if missing) and started, and the program ends inside this call.
bool 检查更新(更新环境& 环境, std::string_view 新版本, std::string_view 更新地址);

} // namespace k3
