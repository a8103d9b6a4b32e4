// The planner and the plays the user chose, kept in the settings file for the next start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"

namespace k3 {

// The planner's name as its button shows it.
inline constexpr std::string_view 计划员键 = "计划员";
// The plays that are on, in the order they were switched on, separated by commas.
inline constexpr std::string_view 已选玩法键 = "已选玩法";

struct 选择设置位置 {
    const std::string& 路径;
    std::string_view 节;
};

// The stored planner when `可选` has it; otherwise empty, and the program keeps its first.
std::string 读计划员(类_配置文件& 配置, const 选择设置位置& 位置,
                     const std::vector<std::string>& 可选);

// The stored plays that `可选` has, in their stored order: commas ASCII or full-width, blanks
// around a name dropped, empty names, repeats and names no button has left out.
std::vector<std::string> 读已选玩法(类_配置文件& 配置, const 选择设置位置& 位置,
                                    const std::vector<std::string>& 可选);

void 写选择(类_配置文件& 配置, const 选择设置位置& 位置, std::string_view 计划员,
            const std::vector<std::string>& 已选玩法);

} // namespace k3
