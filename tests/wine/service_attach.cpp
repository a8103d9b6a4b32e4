// The service test helper on Windows: the Linux service cannot be started from inside Wine, so
// `with_service` starts it beforehand and names its ports in K3_SERVICE_PORTS ("P F C"); this
// helper attaches to that one service and talks to it over the system's HTTP.
#include "service_process.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

namespace k3 {

服务进程::~服务进程() = default;

bool 服务进程::启动(const std::vector<std::string>&, std::string& 错误) {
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

std::string 服务进程::主地址() const {
    return "http://127.0.0.1:" + std::to_string(主端口) + "/appinit.php";
}

std::string 服务进程::备用地址() const {
    return "http://127.0.0.1:" + std::to_string(备用端口) + "/";
}

bool 服务进程::控制(const std::string& 路径, const std::string& 正文) {
    HTTP请求 请求;
    请求.方法 = "POST";
    请求.地址 = "http://127.0.0.1:" + std::to_string(控制端口) + 路径;
    请求.头 = {{"Content-Type", "text/plain"}};
    请求.正文 = 正文;
    const HTTP应答 应答 = 连接_->执行(请求);
    return 应答.成功 && 应答.状态 == 200;
}

long 服务进程::次数(const std::string& 名) {
    HTTP请求 请求;
    请求.地址 = "http://127.0.0.1:" + std::to_string(控制端口) + "/stats";
    const HTTP应答 应答 = 连接_->执行(请求);
    const auto j = nlohmann::json::parse(应答.正文, nullptr, false);
    if (!j.is_object() || !j.contains(名)) {
        return 0;
    }
    return j[名].get<long>();
}

} // namespace k3
