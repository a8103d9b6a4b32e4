// The check of the service's announced version at start-up.
#pragma once

#include <string>

namespace k3 {

class 类_应用上下文;

// True when start-up goes on. Until the self-update lands this always goes on.
bool 检查更新(类_应用上下文& 上下文, const std::string& 公布版本, const std::string& 更新地址);

} // namespace k3
