// Settings of the service client: addresses, the shared keys, the service's time zone and the HTTP
// limits.
#pragma once

#include "platform/http.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace k3 {

// The two keys are secrets shared with the service: never log or show them.
struct 服务设置 {
    std::string 初始化地址;     // primary, init_url / K3_INIT_URL
    std::string 备用初始化地址; // fallback, init_fallback_url / K3_INIT_FALLBACK_URL
    std::string 传输密钥;       // transport_key / K3_TRANSPORT_KEY
    std::int64_t 应答因子 = 0;  // reply_factor / K3_REPLY_FACTOR
    // The zone the service's dates and times are written in, seconds east of UTC
    // (service_utc_offset / K3_SERVICE_UTC_OFFSET, "+08:00"): the game is drawn in China, whatever
    // zone the user's machine is set to.
    std::int64_t 服务时区偏移秒 = 8 * 3600;
    HTTP设置 http; // connect_timeout_ms, request_timeout_ms, max_reply_bytes
};

// The settings file's name; it is shipped beside the executables.
inline constexpr const char* 服务设置文件名 = "k3-service.conf";

// Looks a variable of the environment up; std::nullopt when it is not set.
using 环境查询 = std::function<std::optional<std::string>(const char* 名)>;

// Reads `文件` (lines "key = value", "#" comments), then lets the environment override it.
// False with a message in `错误` when a key is missing or malformed; the message names the key,
// never its value.
bool 读服务设置(const std::filesystem::path& 文件, const 环境查询& 环境, 服务设置& 设置,
                std::string& 错误);

// The same for the settings file beside the running executable and the process environment.
bool 读服务设置(服务设置& 设置, std::string& 错误);

// A zone offset written "+08:00", "-05:00" or "+0530" (from -12:00 to +14:00) in seconds east of
// UTC; std::nullopt for anything else.
std::optional<std::int64_t> 读时区偏移(std::string_view 文本);

// The folder of the running executable.
std::filesystem::path 程序目录();

} // namespace k3
