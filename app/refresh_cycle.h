// The draw refresh cycle: the countdown tick, the history fetch and the recomputation of plans.
#pragma once

#include "records/records.h"

namespace k3 {

class 类_应用上下文;

// Lets window events that are waiting run.
void 处理等待事件();

// `数目` records from the service, newest first; false, with a message and the history
// unchanged, when the call fails.
bool 取开奖历史(类_应用上下文& 上下文, int 数目, 开奖历史& 历史);

// Every plan's cycles rebuilt over the whole history with the chosen period count, the plan box
// refreshed once and the period count saved.
void 重算计划(类_应用上下文& 上下文);

// The issue label and the number labels from the latest draw of `状态`.
void 显示当前开奖(类_应用上下文& 上下文, const 开奖状态& 状态);

// The handler of the 100 ms countdown timer; works on every third tick.
void 倒计时节拍(类_应用上下文& 上下文);

} // namespace k3
