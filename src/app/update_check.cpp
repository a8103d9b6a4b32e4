// The start-up version check, wired to the program: its splash, message boxes and updater image.
#include "app/update_check.h"

#include "app/context.h"
#include "app/splash.h"
#include "update/update_check.h"

namespace k3 {

bool 检查更新(类_应用上下文& 上下文, const std::string& 公布版本, const std::string& 更新地址) {
    更新环境 环境{上下文.版本(), 上下文.消息框(), 上下文.文件与进程(), 上下文.更新器路径(),
                  上下文.更新器映像(), [&上下文] { 上下文.启动窗口()->关闭(); },
                  [&上下文] { 上下文.请求结束(); }, &上下文.配置文件(), 上下文.主窗口配置路径(),
                  // A day of the service's calendar, Beijing time, however the machine is zoned.
                  (上下文.时钟().当前UTC秒() + 8 * 3600) / 86400, 上下文.刚试过的更新版本()};
    return k3::检查更新(环境, 公布版本, 更新地址);
}

} // namespace k3
