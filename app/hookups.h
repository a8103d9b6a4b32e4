// The late hooks of the program, all joined here once at start-up: what a refresh of the plan
// display reaches (the plan box, and the broadcast when the program has one).
#pragma once

#include <functional>

namespace k3 {

class 类_应用上下文;
class MainWindow;

// `群发` runs after every refresh of the plan display; empty when the program has no broadcast.
void 接上钩子(类_应用上下文& 上下文, MainWindow& 主窗口, std::function<void()> 群发);

} // namespace k3
