// Comparing the announced version and handing over to the updater.
#include "update/update_check.h"

#include "update/version.h"

namespace k3 {

std::string 更新器路径(const std::string& 运行目录) {
    return 运行目录 + "/更新器" + std::string(可执行后缀());
}

std::string 更新询问文本(const 版本信息& 版本, std::string_view 新版本) {
    return 版本.软件名称 + "已经更新至" + std::string(新版本) + "\r\n点击确定立即更新";
}

std::vector<std::string> 更新器参数(const 版本信息& 版本, std::string_view 新版本,
                                    std::string_view 更新地址) {
    return {版本.软件名称, 版本.版本号, std::string(新版本), std::string(更新地址),
            版本.程序名称 + std::string(可执行后缀())};
}

bool 检查更新(更新环境& 环境, std::string_view 新版本, std::string_view 更新地址) {
    if (!(版本数值(新版本) > 版本数值(环境.版本.版本号))) {
        return true;
    }
    if (环境.关闭启动窗口) {
        环境.关闭启动窗口();
    }
    if (!环境.消息框.询问(更新询问文本(环境.版本, 新版本))) {
        return false;
    }
    // Failures here are not reported: the program ends either way and the updater, when it
    // runs, tells the user what went wrong.
    if (!环境.文件与进程.文件存在(环境.更新器路径)) {
        环境.文件与进程.写可执行文件(环境.更新器路径, 环境.更新器映像);
    }
    环境.文件与进程.启动分离(环境.更新器路径, 更新器参数(环境.版本, 新版本, 更新地址));
    环境.结束程序();
    return false;
}

} // namespace k3
