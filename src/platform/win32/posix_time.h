// POSIX's reentrant local time for code built for Windows, where the C runtime has localtime_s.
#pragma once

#include <ctime>

inline std::tm* localtime_r(const std::time_t* t, std::tm* r) {
    return localtime_s(r, t) == 0 ? r : nullptr;
}
