// The late hooks of the program, all joined here once at start-up: what a refresh of the plan
// display reaches (the plan box, and the broadcast when the program has one), and what a new
// draw reaches after it (the notice in the notification area).
#pragma once

#include <functional>

#include "program/plan_board.h"

namespace k3 {

class MainWindow;

// Joins `计划板` (the refresh cycle's) to the main window's plan box and to what follows.
// `群发` runs after every refresh of the plan display; empty when the program has no broadcast.
// `开奖通知` runs after each new draw, once the display is done with it and its broadcast is asked
// for; the broadcast types from the event loop, so notices come in the order of the draws while
// it types; empty for none.
void 接上钩子(类_计划板& 计划板, MainWindow& 主窗口, std::function<void()> 群发,
              类_计划板::开奖处理 开奖通知 = {});

} // namespace k3
