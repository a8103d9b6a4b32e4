// Comparing the announced version and handing over to the updater.
#include "update/update_check.h"

#include "update/update_attempt.h"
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

std::string 今天已试过文本(const 版本信息& 版本, std::string_view 新版本) {
    return "今天已经尝试过更新至" + std::string(新版本) +
           "，没有完成。今天不再重复更新，程序以当前版本" + 版本.版本号 + "照常运行。";
}

bool 检查更新(更新环境& 环境, std::string_view 新版本, std::string_view 更新地址) {
    if (!是版本文本(新版本) || !(版本数值(新版本) > 版本数值(环境.版本.版本号))) {
        return true;
    }
    const 更新尝试位置 位置{环境.配置路径, 环境.版本.软件名称};
    const 尝试状况 状况 =
        环境.配置 != nullptr ? 读更新尝试(*环境.配置, 位置, 新版本, 环境.今天) : 尝试状况::未试过;
    if (状况 != 尝试状况::未试过 || 环境.刚试过的版本 == 新版本) {
        // The same update again would end the same way, over and over.
        if (状况 != 尝试状况::今天试过且已告知) {
            环境.消息框.提示(今天已试过文本(环境.版本, 新版本));
            if (环境.配置 != nullptr) {
                记下更新尝试(*环境.配置, 位置, 新版本, 环境.今天, true);
            }
        }
        return true;
    }
    if (环境.关闭启动窗口) {
        环境.关闭启动窗口();
    }
    if (!环境.消息框.询问(更新询问文本(环境.版本, 新版本))) {
        return false;
    }
    if (更新地址.size() > 更新地址上限 ||
        !(更新地址.starts_with("http://") || 更新地址.starts_with("https://"))) {
        环境.消息框.提示(更新地址无效文本, 消息图标::错误);
        return true;
    }
    if (!环境.文件与进程.文件存在(环境.更新器路径) &&
        !环境.文件与进程.写可执行文件(环境.更新器路径, 环境.更新器映像)) {
        环境.消息框.提示(更新器写入失败文本, 消息图标::错误);
        return true;
    }
    if (环境.配置 != nullptr) {
        记下更新尝试(*环境.配置, 位置, 新版本, 环境.今天, false);
    }
    if (!环境.文件与进程.启动分离(环境.更新器路径, 更新器参数(环境.版本, 新版本, 更新地址))) {
        环境.消息框.提示(更新器启动失败文本, 消息图标::错误);
        return true;
    }
    环境.结束程序();
    return false;
}

} // namespace k3
