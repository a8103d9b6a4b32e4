// Tests of the reading of date-time texts at an offset and of the machine's own zone offset.
#include "platform/system_clock.h"
#include "platform/zone_offset.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace k3;

TEST(本地时间按偏移到UTC秒, ReadsDateTimesAtTheGivenOffset) {
    struct 例 {
        const char* 文本;
        std::int64_t 偏移;
        std::int64_t 期望;
    };
    const 例 例表[] = {
        {"1970-01-01 08:00:00", 8 * 3600, 0},
        {"2026-12-14 21:30:00", 8 * 3600, 1797255000},
        {"2026/12/14 21:30:00", 8 * 3600, 1797255000},
        {"2026-12-14T21:30", 8 * 3600, 1797255000},
        {"2026-12-14 13:30:00", 0, 1797255000},
        {"2024-02-29 00:00:00", 0, 1709164800},
        {"2023-02-29 00:00:00", 0, 0},
        {"2026-12-14 24:00:00", 0, 0},
        {"", 0, 0},
        {"明天", 0, 0},
        {"2026-12-14 21:30:00x", 0, 0},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(本地时间按偏移到UTC秒(e.文本, e.偏移), e.期望) << e.文本;
    }
}

TEST(系统时钟UTC, UsesTheMachinesCurrentZoneOffset) {
    类_系统时钟 时钟;
    const std::time_t 现在 = std::time(nullptr);
    std::tm 本地{};
    localtime_r(&现在, &本地);
    char 文本[32];
    std::strftime(文本, sizeof 文本, "%Y-%m-%d %H:%M:%S", &本地);
    EXPECT_EQ(本地时间按偏移到UTC秒(文本, 当前时区偏移秒()), static_cast<std::int64_t>(现在));
    EXPECT_NEAR(static_cast<double>(时钟.当前UTC秒()), static_cast<double>(现在), 2.0);
    const auto 起 = 时钟.启动后毫秒();
    EXPECT_GE(时钟.启动后毫秒(), 起);
}

// Where the run names its zone's offset, the machine's offset must be exactly that one.
TEST(系统时钟UTC, FollowsTheZoneTheRunNames) {
    const char* 偏移 = std::getenv("K3_EXPECTED_ZONE_OFFSET");
    if (偏移 == nullptr) {
        GTEST_SKIP() << "K3_EXPECTED_ZONE_OFFSET is not set";
    }
    EXPECT_EQ(当前时区偏移秒(), std::atoll(偏移));
}
