// Reading and writing the remembered planner and plays.
#include "program/remembered_choice.h"

#include <algorithm>

#include "text/split.h"

namespace k3 {

namespace {

bool 含有(const std::vector<std::string>& 表, std::string_view 名) {
    return std::ranges::find(表, 名) != 表.end();
}

} // namespace

std::string 读计划员(类_配置文件& 配置, const 选择设置位置& 位置,
                     const std::vector<std::string>& 可选) {
    std::string 名(去空白(配置.读文本(位置.路径, 位置.节, 计划员键, "")));
    return !名.empty() && 含有(可选, 名) ? 名 : std::string();
}

std::vector<std::string> 读已选玩法(类_配置文件& 配置, const 选择设置位置& 位置,
                                    const std::vector<std::string>& 可选) {
    const std::string 文本 = 配置.读文本(位置.路径, 位置.节, 已选玩法键, "");
    std::vector<std::string> 表;
    // A full-width comma is what a Chinese input method types for ",".
    for (const std::string& 段 : 分割文本(替换文本(文本, "，", ","), ",")) {
        std::string 名(去空白(段));
        if (!名.empty() && 含有(可选, 名) && !含有(表, 名)) {
            表.push_back(std::move(名));
        }
    }
    return 表;
}

void 写选择(类_配置文件& 配置, const 选择设置位置& 位置, std::string_view 计划员,
            const std::vector<std::string>& 已选玩法) {
    std::string 玩法;
    for (const std::string& 名 : 已选玩法) {
        玩法 += (玩法.empty() ? "" : ",") + 名;
    }
    // One replacement of the file: a program killed in between keeps both or neither.
    配置.写多项(位置.路径, 位置.节, {{计划员键, 计划员}, {已选玩法键, 玩法}});
}

} // namespace k3
