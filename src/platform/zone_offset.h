// The machine's current time-zone offset, the one clock reading that differs between systems.
#pragma once

#include <cstdint>

namespace k3 {

// Seconds east of UTC in force now, daylight saving included.
std::int64_t 当前时区偏移秒();

} // namespace k3
