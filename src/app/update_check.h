// The check of the service's announced version at start-up.
#pragma once

#include <string>

namespace k3 {

class 类_应用上下文;

// True when start-up goes on; false when the user refused the update, or accepted it and the
// updater has been started (the program then ends).
bool 检查更新(类_应用上下文& 上下文, const std::string& 公布版本, const std::string& 更新地址);

} // namespace k3
