// Reading and writing the alerts' switches.
#include "program/notice_settings.h"

#include <string>

#include "text/numbers.h"

namespace k3 {

namespace {

void 写值(类_配置文件& 配置, const 通知设置位置& 位置, std::string_view 键, const std::string& 值) {
    if (配置.读文本(位置.路径, 位置.节, 键, {}) != 值) {
        配置.写文本(位置.路径, 位置.节, 键, 值);
    }
}

} // namespace

int 读连挂提醒(类_配置文件& 配置, const 通知设置位置& 位置) {
    const std::string 文本 = 配置.读文本(位置.路径, 位置.节, 连挂提醒键, "0");
    if (文本.empty() || 文本.size() > 2 ||
        文本.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const int 连挂 = 到整数(文本);
    return 连挂 >= 最少连挂提醒 && 连挂 <= 最多连挂提醒 ? 连挂 : 0;
}

void 写连挂提醒(类_配置文件& 配置, const 通知设置位置& 位置, int 连挂) {
    const bool 开 = 连挂 >= 最少连挂提醒 && 连挂 <= 最多连挂提醒;
    写值(配置, 位置, 连挂提醒键, 整数到文本(开 ? 连挂 : 0));
}

bool 读开奖提示音(类_配置文件& 配置, const 通知设置位置& 位置) {
    return 配置.读文本(位置.路径, 位置.节, 开奖提示音键, "假") == "真";
}

void 写开关(类_配置文件& 配置, const 通知设置位置& 位置, std::string_view 键, bool 开) {
    写值(配置, 位置, 键, 开 ? "真" : "假");
}

} // namespace k3
