// Tests of the draw clock: the countdown text and the rules of its poll for new draws.
#include "program/draw_clock.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_draw_source.h"

using namespace k3;

TEST(格式化剩余时间, MinutesAndSecondsWithAFullWidthColon) {
    const std::pair<int, const char*> 例表[] = {
        {0, "00：00"},    {75, "01：15"},    {59, "00：59"}, {600, "10：00"},
        {5999, "99：59"}, {6000, "100：00"}, {-1, ""},       {123456, "2057：36"},
    };
    for (const auto& [秒, 文本] : 例表) {
        EXPECT_EQ(类_开奖时钟::格式化剩余时间(秒), 文本) << 秒;
    }
}

namespace {

struct 时钟夹具 : ::testing::Test {
    fakes::类_假开奖数据源 数据源;
    fakes::类_假时钟 系统时钟;
    类_开奖时钟 时钟{系统时钟, 8 * 3600};
    开奖状态 目标;

    // One poll as the refresh cycle makes it, the service's part run here rather than on its
    // thread; true when it brought a new draw, which `目标` then holds.
    bool 检查新开奖() {
        if (!时钟.开始轮询()) {
            return false;
        }
        const 轮询应答 应答 = 轮询新开奖(数据源, 时钟.状态().最新开奖.期号);
        时钟.结束轮询();
        if (应答.结果 != 轮询应答::取得) {
            return false;
        }
        目标 = 应答.状态;
        return 时钟.接受(应答.状态);
    }

    // A newest draw of issue `期号` whose next draw is due at 2027-01-15 16:10:00, local time at
    // +8.
    void 置最新开奖(const std::string& 期号) {
        数据源.最新开奖 = {"20270115", 期号,   "2027-01-15 16:00:00", "1,3,5", "7",
                           "20270115", "下期", "2027-01-15 16:10:00"};
        数据源.最新期号 = "20270115" + 期号;
    }
    static 开奖状态 读回(fakes::类_假开奖数据源& 源) {
        开奖状态 状态;
        EXPECT_TRUE(源.取最新开奖(状态));
        return 状态;
    }
    static constexpr std::int64_t 下期秒 = 1'800'000'000 + 600; // 2027-01-15 08:10:00 UTC
};

} // namespace

TEST_F(时钟夹具, AcceptsANewDrawAndCountsDownToTheNextOne) {
    系统时钟.现在 = 1'800'000'000;
    置最新开奖("012");
    ASSERT_TRUE(检查新开奖());
    EXPECT_EQ(目标.最新开奖.期号, "012");
    EXPECT_EQ(目标.最新开奖.序号, 7);
    EXPECT_EQ(目标.下期开奖.开奖时间, "2027-01-15 16:10:00");
    EXPECT_EQ(时钟.状态(), 目标);
    EXPECT_EQ(时钟.下期开奖秒(), 下期秒);
    EXPECT_EQ(时钟.取剩余时间文本(), "10：00");
    系统时钟.现在 = 下期秒;
    EXPECT_EQ(时钟.取剩余时间文本(), "00：00");
    系统时钟.现在 = 下期秒 + 1;
    EXPECT_EQ(时钟.取剩余时间文本(), "");
}

// The service's times are read in the service's zone, whichever that is: the same text is a
// different moment at another offset.
TEST_F(时钟夹具, ReadsTheNextDrawTimeInTheServicesZone) {
    for (const std::int64_t 偏移 : {8 * 3600, 0, -5 * 3600, 5 * 3600 + 45 * 60}) {
        类_开奖时钟 别处{系统时钟, 偏移};
        置最新开奖("012");
        ASSERT_TRUE(别处.接受(读回(数据源)));
        EXPECT_EQ(别处.下期开奖秒(), 下期秒 + 8 * 3600 - 偏移) << 偏移;
    }
}

TEST_F(时钟夹具, PollsAtMostEverySixSecondsAndNotBeforeTheDrawIsDue) {
    置最新开奖("012");
    ASSERT_TRUE(检查新开奖());
    const int 调用 = 数据源.最新期号调用数;
    系统时钟.现在 += 5;
    EXPECT_FALSE(检查新开奖()); // within 6 s of the last attempt
    系统时钟.现在 += 60;
    EXPECT_FALSE(检查新开奖()); // next draw not due yet
    EXPECT_EQ(数据源.最新期号调用数, 调用);

    系统时钟.现在 = 下期秒;
    EXPECT_FALSE(检查新开奖()); // issue unchanged: no newest-draw call
    EXPECT_EQ(数据源.最新期号调用数, 调用 + 1);
    EXPECT_EQ(数据源.最新开奖调用数, 1);
    系统时钟.现在 += 5;
    EXPECT_FALSE(检查新开奖());
    EXPECT_EQ(数据源.最新期号调用数, 调用 + 1);
    系统时钟.现在 += 1;
    置最新开奖("013");
    EXPECT_TRUE(检查新开奖());
    EXPECT_EQ(时钟.状态().最新开奖.期号, "013");
}

TEST_F(时钟夹具, ARepeatedIssueFromTheNewestDrawIsNotAccepted) {
    置最新开奖("012");
    ASSERT_TRUE(检查新开奖());
    系统时钟.现在 = 下期秒 + 10;
    数据源.最新期号 = ""; // the issue request failed: falls through to the newest draw
    EXPECT_FALSE(检查新开奖());
    EXPECT_EQ(数据源.最新开奖调用数, 2);
    EXPECT_EQ(时钟.上次尝试秒(), 下期秒 + 10);
    EXPECT_FALSE(时钟.正在轮询());
}

TEST_F(时钟夹具, FailedOrShortNewestDrawLeavesTheTargetAlone) {
    数据源.最新期号 = "x001";
    数据源.最新开奖 = {"a", "b", "c"};
    EXPECT_FALSE(检查新开奖());
    EXPECT_EQ(目标, 开奖状态{});
    EXPECT_FALSE(数据源.取最新开奖(目标));
    数据源.最新开奖成功 = false;
    EXPECT_FALSE(数据源.取最新开奖(目标));
    EXPECT_EQ(目标, 开奖状态{});
    EXPECT_FALSE(时钟.正在轮询());
}

TEST_F(时钟夹具, WithNoDrawHeldAFailingIssueRequestMakesNoNewestDrawCall) {
    数据源.最新期号 = "";
    置最新开奖("012");
    数据源.最新期号 = "";
    EXPECT_FALSE(检查新开奖());
    EXPECT_EQ(数据源.最新开奖调用数, 0);
}

TEST_F(时钟夹具, APollInProgressIsNotEnteredAgainAndTheSpacingCountsFromItsEnd) {
    置最新开奖("012");
    ASSERT_TRUE(时钟.开始轮询());
    EXPECT_FALSE(时钟.开始轮询());
    系统时钟.现在 += 20; // a slow answer
    时钟.结束轮询();
    系统时钟.现在 += 5;
    EXPECT_FALSE(时钟.开始轮询());
    系统时钟.现在 += 1;
    EXPECT_TRUE(时钟.开始轮询());
}

TEST_F(时钟夹具, ADrawIsNextOnlyWithTheAnnouncedIssueAndTheFollowingSerial) {
    置最新开奖("012");
    ASSERT_TRUE(检查新开奖());
    开奖状态 新 = 时钟.状态();
    新.最新开奖 = {"20270115", "下期", "2027-01-15 16:10:00", "2,2,4", 8};
    EXPECT_TRUE(时钟.紧接(新));
    开奖状态 跳过 = 新;
    跳过.最新开奖.序号 = 9;
    EXPECT_FALSE(时钟.紧接(跳过));
    跳过 = 新;
    跳过.最新开奖.期号 = "014";
    EXPECT_FALSE(时钟.紧接(跳过));
    跳过 = 新;
    跳过.最新开奖.期号前缀 = "20270116";
    EXPECT_FALSE(时钟.紧接(跳过));
    // Nothing held yet: whatever comes first is taken as it is.
    const 类_开奖时钟 空时钟(系统时钟, 8 * 3600);
    EXPECT_TRUE(空时钟.紧接(跳过));
}
