// The start-up version check, wired to the program: its splash, message boxes and updater image.
#include "app/update_check.h"

#include "app/program_end.h"
#include "app/splash.h"
#include "platform/clock.h"
#include "update/update_check.h"

namespace k3 {

bool 检查更新(const 更新检查部件& 部件, const std::string& 公布版本, const std::string& 更新地址) {
    更新环境 环境{部件.版本, 部件.消息框, 部件.文件与进程, 部件.更新器路径, 部件.更新器映像,
                  [&启动窗口 = 部件.启动窗口] { 启动窗口.关闭(); },
                  [&结束 = 部件.结束] { 结束.请求结束(); }, &部件.配置文件, 部件.配置路径,
                  // A day of the service's calendar, Beijing time, however the machine is zoned.
                  (部件.时钟.当前UTC秒() + 8 * 3600) / 86400, 部件.刚试过的版本};
    return k3::检查更新(环境, 公布版本, 更新地址);
}

} // namespace k3
