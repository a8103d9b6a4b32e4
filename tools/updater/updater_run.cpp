// The updater's run: arguments, steps, and the message the user sees when it does not work out.
#include "tools/updater/updater_run.h"

#include "tools/updater/updater_steps.h"

namespace k3 {

int 运行更新器(const std::vector<std::string>& 实参, const std::string& 目录, HTTP平台& 网络,
               类_文件与进程& 系统, 类_消息框& 消息框, std::span<const 签名公钥> 公钥表) {
    const auto 参数 = 读更新参数(实参);
    if (!参数) {
        消息框.提示("更新器需要五个参数：软件名称、当前版本、新版本、更新地址、程序文件名。",
                    消息图标::错误);
        return 2;
    }
    const auto 结果 = 执行更新(*参数, 目录, 网络, 系统, 公钥表);
    if (!结果.成功) {
        消息框.提示(结果.消息, 消息图标::错误);
        // Once the user has read why, the program they had comes back and runs as before.
        if (结果.重启原程序) {
            系统.启动分离(目录 + "/" + 参数->程序文件名, {std::string(更新后参数), 参数->新版本});
        }
        return 1;
    }
    return 0;
}

} // namespace k3
