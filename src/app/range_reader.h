// The draws of a window's range: read from the archive when the program keeps one, else taken
// from the draws the program holds.
#pragma once

#include <QObject>
#include <functional>

#include "program/draw_range.h"
#include "records/records.h"

namespace k3 {

class 类_时钟;
class 类_刷新周期;
class 类_档案接入;

// Where a window's draws come from; every one outlives the windows.
struct 开奖来源 {
    类_时钟& 时钟;
    const 类_刷新周期& 刷新周期;
    // The archive when the program keeps one: null without one, and once it has closed.
    std::function<类_档案接入*()> 档案;
};

// `完成`(draws, oldest first) runs on the GUI thread, unless `接收者` has gone by then: at once
// when there is no archive, else when the archive's thread has answered. An archive that answers
// with nothing (it could not be kept) leaves the draws held.
void 读取范围开奖(const 开奖来源& 来源, const 开奖范围& 范围, QObject* 接收者,
                  std::function<void(开奖历史)> 完成);

} // namespace k3
