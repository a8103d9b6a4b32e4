// The update the program last handed over to, kept in the settings file, so that an update that
// did not take is not started again the same day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace k3 {

// "VERSION DAY" once the program has handed over to the updater for VERSION on DAY (days since
// 1970 in Beijing time); " 已告知" follows once the user has been told that it did not take.
inline constexpr std::string_view 更新尝试键 = "更新尝试";

struct 更新尝试位置 {
    const std::string& 路径;
    std::string_view 节;
};

enum class 尝试状况 { 未试过, 今天试过, 今天试过且已告知 };

尝试状况 读更新尝试(类_配置文件& 配置, const 更新尝试位置& 位置, std::string_view 版本,
                    std::int64_t 今天);

void 记下更新尝试(类_配置文件& 配置, const 更新尝试位置& 位置, std::string_view 版本,
                  std::int64_t 今天, bool 已告知);

} // namespace k3
