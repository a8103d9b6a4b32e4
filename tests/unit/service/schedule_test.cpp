// The bundled service's simulated schedule: backlog, day numbering, numbers, order and timing.
#include "schedule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace k3 {
namespace {

TEST(开奖赛程测试, 积压期号序号与开奖号) {
    赛程设置 设置;
    设置.种子 = 3;
    设置.间隔秒 = 30;
    设置.每日期数 = 80;
    设置.固定时刻 = 1781416815; // between two draws
    const 类_开奖赛程 赛程(设置, 0);
    const std::int64_t 最新 = 赛程.最新序号(赛程.现在());
    ASSERT_GE(最新, 200);
    std::set<std::string> 前缀;
    std::set<std::string> 出现的号;
    // Numbers start at 1 and run without a gap up to the latest. The label restarts each day: with
    // 80 draws a day, k = 80 gives "080" and k = 81 gives (81 - 1) % 80 + 1 = 1, so "001".
    for (std::int64_t k = 1; k <= 最新; ++k) {
        const 开奖记录 r = 赛程.第(k);
        EXPECT_EQ(r.序号, k);
        char 期号[8];
        std::snprintf(期号, sizeof 期号, "%03d", static_cast<int>((k - 1) % 80 + 1));
        EXPECT_EQ(r.期号, 期号);
        ASSERT_EQ(r.开奖号.size(), 5u);
        for (const std::size_t i : {0u, 2u, 4u}) {
            EXPECT_GE(r.开奖号[i], '1');
            EXPECT_LE(r.开奖号[i], '6');
            出现的号.insert(std::string(1, r.开奖号[i]));
        }
        前缀.insert(r.期号前缀);
        EXPECT_EQ(r.期号前缀.size(), 8u);
    }
    // The day count rounds up: a latest number of 200 gives 199 / 80 + 1 = 3 prefixes, the last
    // day being a part one.
    EXPECT_EQ(前缀.size(), static_cast<std::size_t>((最新 - 1) / 80 + 1)) << "one prefix a day";
    EXPECT_EQ(出现的号.size(), 6u);
    EXPECT_LT(赛程.第(最新).开奖时间, 赛程.第(最新 + 1).开奖时间);
    EXPECT_EQ(赛程.第(最新), 类_开奖赛程(设置, 0).第(最新)) << "the same seed gives the same draws";
    设置.种子 = 4;
    int 不同 = 0;
    for (std::int64_t k = 1; k <= 20; ++k) {
        不同 += 类_开奖赛程(设置, 0).第(k).开奖号 != 赛程.第(k).开奖号;
    }
    EXPECT_GT(不同, 10);
}

TEST(开奖赛程测试, 下一期总在未来) {
    赛程设置 设置;
    设置.间隔秒 = 600;
    // The three moments are a draw boundary (a multiple of 600), one second after it and the last
    // second before the next, so all share number 200.
    for (const std::int64_t 时刻 : {1781416800LL, 1781416801LL, 1781417399LL}) {
        设置.固定时刻 = 时刻;
        const 类_开奖赛程 赛程(设置, 0);
        const std::int64_t 最新 = 赛程.最新序号(时刻);
        EXPECT_EQ(最新, 200) << 时刻;
        EXPECT_EQ(赛程.最新序号(时刻 + 600), 201);
    }
}

// The day and the time are the schedule's zone's, not the machine's: 1797181200 is 01:00 on
// 2026-12-14 in China and still the 13th in UTC and New York.
TEST(开奖赛程测试, 日期与时间按赛程的时区) {
    const struct {
        std::int64_t 偏移;
        const char* 前缀;
        const char* 时间;
    } 例[] = {
        {8 * 3600, "20261214", "2026-12-14 01:00:00"},
        {0, "20261213", "2026-12-13 17:00:00"},
        {-5 * 3600, "20261213", "2026-12-13 12:00:00"},
    };
    for (const auto& e : 例) {
        赛程设置 设置;
        设置.固定时刻 = 1797181200;
        设置.时区偏移秒 = e.偏移;
        const 类_开奖赛程 赛程(设置, 0);
        const 开奖记录 最新 = 赛程.第(赛程.最新序号(赛程.现在()));
        EXPECT_EQ(最新.期号前缀, e.前缀) << e.偏移;
        EXPECT_EQ(最新.开奖时间, e.时间) << e.偏移;
    }
}

} // namespace
} // namespace k3
