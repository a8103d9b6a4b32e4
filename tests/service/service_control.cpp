// Asking the bundled service from tests: its addresses, its fault switches and its counters.
// Shared by the helper that starts the service and the one that attaches to a running one.
#include "service_process.h"

#include <nlohmann/json.hpp>

namespace k3 {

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

std::vector<std::string> 服务进程::调用顺序() {
    HTTP请求 请求;
    请求.地址 = "http://127.0.0.1:" + std::to_string(控制端口) + "/calls";
    const HTTP应答 应答 = 连接_->执行(请求);
    const auto j = nlohmann::json::parse(应答.正文, nullptr, false);
    std::vector<std::string> 顺序;
    if (j.is_array()) {
        for (const auto& 名 : j) {
            顺序.push_back(名.is_string() ? 名.get<std::string>() : "?");
        }
    }
    return 顺序;
}

} // namespace k3
