// Reading the service settings: the file beside the executables, then the environment.
#include "service/settings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/path_text.h"
#include "platform/process.h"
#include "text/split.h"

namespace k3 {

namespace {

// A whole number from 1 up to `上限`, digits only.
bool 读正整数(const std::string& 文本, std::int64_t 上限, std::int64_t& 值) {
    if (文本.empty() || 文本.size() > 18) {
        return false;
    }
    std::int64_t v = 0;
    for (const char c : 文本) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 上限) {
        return false;
    }
    值 = v;
    return true;
}

struct 键说明 {
    const char* 键;
    const char* 环境变量; // nullptr when the environment does not override it
    bool 必需;
};

constexpr 键说明 各键[] = {
    {"init_url", "K3_INIT_URL", true},
    {"init_fallback_url", "K3_INIT_FALLBACK_URL", true},
    {"transport_key", "K3_TRANSPORT_KEY", true},
    {"reply_factor", "K3_REPLY_FACTOR", true},
    {"connect_timeout_ms", nullptr, false},
    {"request_timeout_ms", nullptr, false},
    {"max_reply_bytes", nullptr, false},
    {"service_utc_offset", "K3_SERVICE_UTC_OFFSET", false},
};

} // namespace

std::optional<std::int64_t> 读时区偏移(std::string_view 文本) {
    // "+HH:MM" or "+HHMM".
    if ((文本.size() != 6 || 文本[3] != ':') && 文本.size() != 5) {
        return std::nullopt;
    }
    if (文本[0] != '+' && 文本[0] != '-') {
        return std::nullopt;
    }
    const bool 负 = 文本[0] == '-';
    const std::string_view 分段 = 文本.substr(文本.size() - 2);
    const std::string_view 时段 = 文本.substr(1, 2);
    int 数[2] = {0, 0};
    const std::string_view 段[2] = {时段, 分段};
    for (int i = 0; i < 2; ++i) {
        for (const char c : 段[i]) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            数[i] = 数[i] * 10 + (c - '0');
        }
    }
    const std::int64_t 秒 = (数[0] * 60 + 数[1]) * 60;
    if (数[1] > 59 || 秒 > (负 ? 12 : 14) * 3600) {
        return std::nullopt;
    }
    return 负 ? -秒 : 秒;
}

bool 读服务设置(const std::filesystem::path& 文件, const 环境查询& 环境, 服务设置& 设置,
                std::string& 错误) {
    std::map<std::string, std::string> 值;
    std::ifstream 输入(文件);
    const bool 有文件 = static_cast<bool>(输入);
    std::string 行;
    int 行号 = 0;
    while (std::getline(输入, 行)) {
        ++行号;
        const std::string 内容(去空白(行));
        if (内容.empty() || 内容[0] == '#') {
            continue;
        }
        const auto 等号 = 内容.find('=');
        if (等号 == std::string::npos) {
            错误 = 路径文本(文件) + ":" + std::to_string(行号) + ": expected key = value";
            return false;
        }
        值[std::string(去空白(std::string_view(内容).substr(0, 等号)))] =
            去空白(std::string_view(内容).substr(等号 + 1));
    }
    for (const auto& 说明 : 各键) {
        if (说明.环境变量 != nullptr && 环境) {
            if (auto 覆盖 = 环境(说明.环境变量); 覆盖 && !覆盖->empty()) {
                值[说明.键] = *覆盖;
            }
        }
        if (说明.必需 && 值[说明.键].empty()) {
            错误 = std::string("service setting ") + 说明.键 + " is missing: set it in " +
                   路径文本(文件) + (有文件 ? "" : " (not readable)") + " or in " + 说明.环境变量;
            return false;
        }
    }

    服务设置 结果;
    结果.初始化地址 = 值["init_url"];
    结果.备用初始化地址 = 值["init_fallback_url"];
    结果.传输密钥 = 值["transport_key"];
    // The factor multiplies a number below 10000 and must stay well inside 64 bits.
    if (!读正整数(值["reply_factor"], 100000000000000, 结果.应答因子)) {
        错误 = "service setting reply_factor must be a whole number from 1 up";
        return false;
    }
    const struct {
        const char* 键;
        std::int64_t 上限;
    } 限值[] = {{"connect_timeout_ms", 3600000},
                {"request_timeout_ms", 3600000},
                {"max_reply_bytes", std::int64_t{1} << 40}};
    std::int64_t 数[3] = {结果.http.连接超时毫秒, 结果.http.总超时毫秒,
                          static_cast<std::int64_t>(结果.http.应答上限)};
    for (int i = 0; i < 3; ++i) {
        const std::string& 文本 = 值[限值[i].键];
        if (!文本.empty() && !读正整数(文本, 限值[i].上限, 数[i])) {
            错误 =
                std::string("service setting ") + 限值[i].键 + " must be a whole number from 1 up";
            return false;
        }
    }
    if (const std::string& 偏移 = 值["service_utc_offset"]; !偏移.empty()) {
        const auto 秒 = 读时区偏移(偏移);
        if (!秒) {
            错误 = "service setting service_utc_offset must be a zone offset such as +08:00";
            return false;
        }
        结果.服务时区偏移秒 = *秒;
    }
    结果.http.连接超时毫秒 = static_cast<long>(数[0]);
    结果.http.总超时毫秒 = static_cast<long>(数[1]);
    结果.http.应答上限 = static_cast<std::size_t>(数[2]);
    设置 = std::move(结果);
    return true;
}

std::filesystem::path 程序目录() {
    return 文本路径(新建系统文件与进程()->运行目录());
}

bool 读服务设置(服务设置& 设置, std::string& 错误) {
    const 环境查询 环境 = [](const char* 名) -> std::optional<std::string> {
        const char* 值 = std::getenv(名);
        return 值 == nullptr ? std::nullopt : std::optional<std::string>(值);
    };
    return 读服务设置(程序目录() / 服务设置文件名, 环境, 设置, 错误);
}

} // namespace k3
