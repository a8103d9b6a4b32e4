// Tests of the windows' ranges of draws: the first day of a range in the service's zone, and the
// draws of a range among those held.
#include "program/draw_range.h"

#include <gtest/gtest.h>

using namespace k3;

namespace {

开奖范围 天(int 天数) {
    return {"", 0, 天数};
}

} // namespace

TEST(范围起点, IsMidnightOfTheFirstDayInTheServicesZone) {
    struct 例 {
        std::int64_t 现在UTC;
        std::int64_t 偏移;
        int 天数;
        const char* 起点;
    };
    const 例 例表[] = {
        {1799076600, 8 * 3600, 1, "2027-01-04 00:00:00"}, // 23:30 local
        {1799080200, 8 * 3600, 1, "2027-01-05 00:00:00"}, // 00:30 local, the next day already
        {1799076600, 8 * 3600, 7, "2026-12-29 00:00:00"}, // back over the year's end
        {1798772400, 8 * 3600, 7, "2026-12-26 00:00:00"},
        {1835488800, -5 * 3600, 1, "2028-02-29 00:00:00"}, // west of UTC: still the day before
        {1835488800, -5 * 3600, 30, "2028-01-31 00:00:00"},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(范围起点文本(天(e.天数), e.现在UTC, e.偏移), e.起点)
            << e.现在UTC << " " << e.天数;
    }
}

TEST(范围内开奖, TakesTheNewestDrawsOrThoseSinceTheFirstDayOldestFirst) {
    const std::int64_t 现在 = 1799076600; // 2027-01-04 23:30 at +8
    const std::int64_t 偏移 = 8 * 3600;
    const 开奖历史 新者在前 = {
        {"20270104", "002", "2027-01-04 09:00:00", "1,2,3", 4},
        {"20270104", "001", "2027-01-04 00:00:00", "1,2,3", 3},
        {"20270103", "082", "2027-01-03 23:59:59", "1,2,3", 2},
        {"20270102", "081", "2027-01-02 23:00:00", "1,2,3", 1},
    };
    const auto 期号 = [](const 开奖历史& 历史) {
        std::string 文本;
        for (const auto& 记录 : 历史) {
            文本 += 记录.期号 + " ";
        }
        return 文本;
    };
    EXPECT_EQ(期号(范围内开奖(新者在前, {"", 2, 0}, 现在, 偏移)), "001 002 ");
    EXPECT_EQ(期号(范围内开奖(新者在前, {"", 10, 0}, 现在, 偏移)), "081 082 001 002 ");
    EXPECT_EQ(期号(范围内开奖(新者在前, 天(1), 现在, 偏移)), "001 002 ");
    EXPECT_EQ(期号(范围内开奖(新者在前, 天(2), 现在, 偏移)), "082 001 002 ");
    EXPECT_EQ(期号(范围内开奖(新者在前, {"", 0, 0}, 现在, 偏移)), "081 082 001 002 ");
    EXPECT_EQ(范围说明(范围内开奖(新者在前, 天(2), 现在, 偏移)),
              "2027-01-03 23:59 至 2027-01-04 09:00　共3期");
    EXPECT_EQ(范围说明({}), "无开奖");
}
