// The switches of the tray's alerts in 配置.ini: the losing-streak alert and the sound of a new
// draw (the draw notice's own switch lives beside the notice).
#pragma once

#include <string_view>

#include "platform/ini.h"
#include "program/draw_notice.h"

namespace k3 {

// "0" or missing: off (the default); N from 2 to 10: a play that has missed N times in a row.
inline constexpr std::string_view 连挂提醒键 = "连挂提醒";
inline constexpr int 最少连挂提醒 = 2;
inline constexpr int 最多连挂提醒 = 10;
// "真" or "假" (the default): a sound at each new draw.
inline constexpr std::string_view 开奖提示音键 = "开奖提示音";

// The streak that brings the alert, 0 when it is off; anything but a number from 2 to 10 is off.
int 读连挂提醒(类_配置文件& 配置, const 通知设置位置& 位置);
// 0 (or any number outside 2 to 10) switches it off.
void 写连挂提醒(类_配置文件& 配置, const 通知设置位置& 位置, int 连挂);

bool 读开奖提示音(类_配置文件& 配置, const 通知设置位置& 位置);

// A switch stored as "真" or "假" (开奖通知, 开奖提示音); written only when it changes.
void 写开关(类_配置文件& 配置, const 通知设置位置& 位置, std::string_view 键, bool 开);

} // namespace k3
