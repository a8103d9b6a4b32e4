// Fuzzes the reading of a draw time ("2027-01-04 10:00:00", the service's local time) with any
// zone offset: no overflow, and a time it accepts lies within the years it can write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/system_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    if (长度 < 2) {
        return 0;
    }
    std::int16_t 刻 = 0;
    std::memcpy(&刻, 数据, 2);
    // Offsets up to a day either way, in quarter hours as zones have them.
    const std::int64_t 偏移秒 = (刻 % 97) * 900;
    const std::string_view 文本(reinterpret_cast<const char*>(数据) + 2, 长度 - 2);
    const std::int64_t 秒 = k3::本地时间按偏移到UTC秒(文本, 偏移秒);
    constexpr std::int64_t 最早 = -62'167'219'200 - 2 * 86400; // before 0000-01-01, with the offset
    constexpr std::int64_t 最晚 = 253'402'300'800 + 2 * 86400; // after 9999-12-31
    if (秒 < 最早 || 秒 > 最晚) {
        std::abort();
    }
    return 0;
}
