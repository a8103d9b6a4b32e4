// The check of the service's announced version at start-up.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

class 类_消息框;
class 类_文件与进程;
class 类_启动窗口;
class 类_结束请求;
class 类_配置文件;
class 类_时钟;
struct 版本信息;

// What the check reaches of the program; every one outlives it. The strings are read when the
// check runs, as the initialisers set them after the parts are joined.
struct 更新检查部件 {
    const 版本信息& 版本;
    类_消息框& 消息框;
    类_文件与进程& 文件与进程;
    const std::string& 更新器路径;
    std::string_view 更新器映像;
    类_启动窗口& 启动窗口;
    类_结束请求& 结束;
    类_配置文件& 配置文件;
    const std::string& 配置路径;
    类_时钟& 时钟;
    const std::string& 刚试过的版本;
};

// True when start-up goes on; false when the user refused the update, or accepted it and the
// updater has been started (the program then ends).
bool 检查更新(const 更新检查部件& 部件, const std::string& 公布版本, const std::string& 更新地址);

} // namespace k3
