// The current zone offset on Windows, from the zone's bias and whichever of its standard or
// daylight bias is in force.
#include "platform/zone_offset.h"

#include <windows.h>

namespace k3 {

std::int64_t 当前时区偏移秒() {
    TIME_ZONE_INFORMATION 时区{};
    const DWORD 状态 = GetTimeZoneInformation(&时区);
    LONG 偏差分 = 时区.Bias; // minutes west of UTC
    if (状态 == TIME_ZONE_ID_DAYLIGHT) {
        偏差分 += 时区.DaylightBias;
    } else if (状态 == TIME_ZONE_ID_STANDARD) {
        偏差分 += 时区.StandardBias;
    }
    return -static_cast<std::int64_t>(偏差分) * 60;
}

} // namespace k3
