// The losing-streak alert: a notice when a play that is on has just missed as many times in a row
// as the user asked to be told of, and the sound of a new draw.
#pragma once

#include <string>
#include <vector>

#include "engine/plan_engine.h"
#include "platform/ini.h"
#include "platform/sound.h"
#include "platform/tray.h"
#include "program/draw_notice.h"
#include "program/plan_board.h"
#include "records/records.h"

namespace k3 {

struct 连挂项 {
    std::string 玩法;
    int 连挂 = 0;
};

// "<planner> · <play> 已连挂 N 期" a line for each play, then the draw's line.
std::string 连挂提醒文本(const std::string& 计划员, const std::vector<连挂项>& 连挂表,
                         const 开奖记录& 记录);

class 类_连挂提醒 {
public:
    类_连挂提醒(类_托盘& 托盘, 类_提示音& 提示音, 类_配置文件& 配置, 通知设置位置 位置,
                const 类_计划引擎& 引擎)
        : 托盘_(托盘), 提示音_(提示音), 配置_(配置), 位置_(位置), 引擎_(引擎) {}

    // After the draw notice: the sound when it is on, and one notice naming every play whose
    // draw closed a cycle unhit and made its streak of misses (当前连挂, as the statistics count
    // it) exactly the one set. The switches are read at each draw.
    void 新开奖(const 开奖记录& 记录, const std::vector<玩法判定>& 判定表);

    // The text of the last alert shown; empty while none was.
    const std::string& 最后提醒() const { return 最后提醒_; }

private:
    类_托盘& 托盘_;
    类_提示音& 提示音_;
    类_配置文件& 配置_;
    通知设置位置 位置_;
    const 类_计划引擎& 引擎_;
    std::string 最后提醒_;
};

} // namespace k3
