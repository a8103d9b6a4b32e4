// The service test helper on Windows: the Linux service cannot be started from inside Wine, so
// `with_service` starts it beforehand and names its ports in K3_SERVICE_PORTS ("P F C"); this
// helper attaches to that one service and talks to it over the system's HTTP.
#include "service_process.h"

#include <cstdio>
#include <cstdlib>

namespace k3 {

服务进程::~服务进程() = default;

bool 服务进程::启动(const std::vector<std::string>&, std::string& 错误,
                    const std::vector<std::string>&) {
    const char* 端口 = std::getenv("K3_SERVICE_PORTS");
    if (端口 == nullptr || std::sscanf(端口, "%d %d %d", &主端口, &备用端口, &控制端口) != 3) {
        错误 = "K3_SERVICE_PORTS does not name a running service";
        return false;
    }
    连接_ = 平台_->新建连接({});
    return true;
}

bool 服务进程::停止() {
    连接_.reset();
    return true;
}

} // namespace k3
