// The current zone offset on POSIX, from localtime_r's tm_gmtoff (which honours TZ).
#include "platform/zone_offset.h"

#include <ctime>

namespace k3 {

std::int64_t 当前时区偏移秒() {
    const std::time_t 现在 = std::time(nullptr);
    std::tm 本地{};
    localtime_r(&现在, &本地);
    return 本地.tm_gmtoff;
}

} // namespace k3
