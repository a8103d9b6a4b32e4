// Handing k3plan --service over to k3plan-service beside this program.
#include "tools/k3plan/service_history.h"

#include "platform/console.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace k3 {

int 转交服务版(char** argv, const 类_k3plan提示& 提示) {
    std::error_code 错;
    const auto 本程序 = std::filesystem::read_symlink("/proc/self/exe", 错);
    const std::string 服务版 = (本程序.parent_path() / "k3plan-service").string();
    if (!错) {
        ::execv(服务版.c_str(), argv);
    }
    写标准流(标准流::错误,
             "k3plan: " + 提示.启动不了(服务版, 错 ? 错.message() : std::strerror(errno)) + "\n");
    return 1;
}

} // namespace k3
