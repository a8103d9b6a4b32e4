// Tests of the draw notice: its texts, its switch, and how the plan board judges each play.
#include "program/draw_notice.h"

#include <gtest/gtest.h>

#include "engine/plan_loader.h"
#include "tests/fakes/memory_ini.h"
#include "tests/fakes/recording_tray.h"

using namespace k3;

namespace {

开奖记录 开奖(std::string 前缀, std::string 期号, std::string 号码) {
    开奖记录 记录;
    记录.期号前缀 = std::move(前缀);
    记录.期号 = std::move(期号);
    记录.开奖号 = std::move(号码);
    return 记录;
}

TEST(开奖通知文本, NamesTheDrawThenEachPlayInItsOrder) {
    struct 例 {
        开奖记录 记录;
        std::vector<玩法判定> 判定表;
        std::string 文本;
    };
    const 例 表[] = {
        {开奖("20261215", "041", "1,3,6"), {}, "第20261215-041期 开奖 1,3,6\n"},
        {开奖("", "041", "2,2,5"), {}, "第041期 开奖 2,2,5\n"},
        {开奖("20261215", "082", "4,5,6"),
         {{"和值大小", 开奖判定::中}, {"独胆定1码", 开奖判定::挂}, {"二同号复选", 开奖判定::未中}},
         "第20261215-082期 开奖 4,5,6\n和值大小：中\n独胆定1码：挂\n二同号复选：未中，等开\n"},
    };
    for (const auto& 项 : 表) {
        EXPECT_EQ(开奖通知文本(项.记录, 项.判定表), 项.文本);
    }
}

TEST(开奖通知文本, TheTooltipHoldsTheLatestDrawAndTheCountdown) {
    const 开奖记录 记录 = 开奖("20261215", "041", "1,3,6");
    const struct {
        开奖记录 最新;
        const char* 剩余;
        const char* 等待;
        const char* 连接;
        const char* 提示;
    } 例表[] = {
        {{}, "", "正在开奖……", "", "快3"},
        {记录, "03：25", "正在开奖……", "",
         "快3\n第20261215-041期 开奖 1,3,6\n开奖剩余时间：03：25\n连接正常"},
        {记录, "", "正在开奖……", "", "快3\n第20261215-041期 开奖 1,3,6\n正在开奖……\n连接正常"},
        {记录, "", "开奖延迟 · 已等 7 分钟", "连接中断 · 最后更新 21:40:05",
         "快3\n第20261215-041期 开奖 1,3,6\n开奖延迟 · 已等 7 分钟\n连接中断 · 最后更新 21:40:05"},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(托盘提示文本("快3", e.最新, e.剩余, e.等待, e.连接), e.提示);
    }
}

struct 通知夹具 : ::testing::Test {
    fakes::类_记录托盘 托盘;
    fakes::类_内存配置 配置;
    std::string 路径 = "配置.ini";
    std::string 节 = "快3";
    类_开奖通知 通知{托盘, 配置, {路径, 节}, "快3"};
    开奖记录 记录 = 开奖("20261215", "041", "1,3,6");
};

TEST_F(通知夹具, TheSwitchIsReadAtEachDrawAndOnlyItsNoTurnsNoticesOff) {
    const std::pair<const char*, bool> 表[] = {
        {nullptr, true}, {"真", true}, {"假", false}, {"", true}, {"否", true}};
    for (const auto& [值, 通知了] : 表) {
        配置.值表.clear();
        托盘.通知表.clear();
        if (值) {
            配置.写文本(路径, "快3", 开奖通知键, 值);
        }
        通知.新开奖(记录, {{"和值大小", 开奖判定::中}});
        EXPECT_EQ(托盘.通知表.size(), 通知了 ? 1u : 0u) << (值 ? 值 : "(missing)");
    }
    EXPECT_EQ(托盘.通知表.at(0),
              (fakes::类_记录托盘::通知项{"快3", "第20261215-041期 开奖 1,3,6\n和值大小：中\n"}));
}

TEST_F(通知夹具, WithoutANotificationAreaNothingIsShown) {
    托盘.有托盘 = false;
    通知.新开奖(记录, {});
    EXPECT_TRUE(托盘.通知表.empty());
    EXPECT_TRUE(通知.最后通知().empty());
    通知.更新提示(记录, "01：00", "正在开奖……", "");
    EXPECT_EQ(托盘.提示, "快3\n第20261215-041期 开奖 1,3,6\n开奖剩余时间：01：00\n连接正常");
}

// The plan board judges each play that is on from the draw it has just fed.
struct 判定夹具 : ::testing::Test {
    void SetUp() override {
        版本 = 本版版本信息();
        ASSERT_TRUE(载入计划(版本.默认计划, 版本.玩法列表, 引擎));
        引擎.选择计划员("红马计划");
        计划板.置开奖处理([this](const 开奖记录& 记录, const std::vector<玩法判定>& 表) {
            收到.push_back({记录, 表});
        });
    }

    // Feeds the next `数目` made-up draws one by one, each at the front of the history.
    void 开奖若干(int 数目) {
        for (int k = 0; k < 数目; ++k) {
            const int i = ++已开;
            开奖记录 记录;
            记录.期号前缀 = "20261215";
            记录.期号 = (i < 10 ? "00" : "0") + std::to_string(i);
            记录.开奖号 = std::to_string(i % 6 + 1) + "," + std::to_string((i * 5) % 6 + 1) + "," +
                          std::to_string((i * 7 + 2) % 6 + 1);
            记录.序号 = 1000 + i;
            历史.insert(历史.begin(), 记录);
            计划板.新开奖(记录);
        }
    }

    版本信息 版本;
    类_玩法模式表 模式表;
    类_计划引擎 引擎{模式表};
    开奖历史 历史;
    类_计划板 计划板{引擎, 历史};
    std::vector<std::pair<开奖记录, std::vector<玩法判定>>> 收到;
    int 已开 = 0;
};

TEST_F(判定夹具, EachDrawJudgesThePlaysThatAreOnAsTheirRecordsCountIt) {
    计划板.切换玩法("和值大小", true);
    计划板.切换玩法("独胆定1码", true);
    开奖若干(40);
    ASSERT_EQ(收到.size(), 40u);
    for (const std::string 玩法 : {"和值大小", "独胆定1码"}) {
        int 中 = 0, 挂 = 0, 未中 = 0;
        for (const auto& [记录, 表] : 收到) {
            ASSERT_EQ(表.size(), 2u);
            const auto 项 = std::ranges::find(表, 玩法, &玩法判定::玩法);
            ASSERT_NE(项, 表.end());
            中 += 项->判定 == 开奖判定::中;
            挂 += 项->判定 == 开奖判定::挂;
            未中 += 项->判定 == 开奖判定::未中;
        }
        const auto& 战绩 = 引擎.取计划战绩(玩法);
        EXPECT_EQ(中, 战绩.中()) << 玩法;
        EXPECT_EQ(挂, 战绩.挂()) << 玩法;
        EXPECT_GT(未中, 0) << 玩法;
        EXPECT_EQ(中 + 挂 + 未中, 40) << 玩法;
    }
    // The order of the plays is the order they were switched on.
    EXPECT_EQ(收到.back().second.front().玩法, "和值大小");
    EXPECT_EQ(收到.back().first.期号, "040");
}

TEST_F(判定夹具, ASinglePeriodPlanClosesItsCycleOnEveryDraw) {
    引擎.置计划期数(1, "", true);
    计划板.切换玩法("个位定3码", true);
    开奖若干(30);
    ASSERT_EQ(收到.size(), 30u);
    int 挂 = 0;
    for (const auto& [记录, 表] : 收到) {
        ASSERT_EQ(表.size(), 1u);
        EXPECT_NE(表[0].判定, 开奖判定::未中) << 记录.期号;
        挂 += 表[0].判定 == 开奖判定::挂;
    }
    EXPECT_EQ(挂, 引擎.取计划战绩("个位定3码").挂());
}

TEST_F(判定夹具, AReplayedHistoryJudgesItsNewestDrawAsFeedingItAloneDid) {
    // After a gap the program replays the whole history: its newest draw must be told the same.
    const std::vector<std::string> 玩法 = {"和值大小", "独胆定1码", "二同号复选", "个位定3码"};
    for (const std::string& 名 : 玩法) {
        计划板.切换玩法(名, true);
    }
    for (int 期数 : {1, 2, 3}) {
        历史.clear();
        收到.clear();
        引擎.清空周期();
        引擎.置计划期数(期数, "", true);
        类_计划引擎 重放引擎(模式表);
        ASSERT_TRUE(载入计划(版本.默认计划, 版本.玩法列表, 重放引擎));
        重放引擎.置计划期数(期数, "", true);
        类_计划板 重放板(重放引擎, 历史);
        重放板.置已选玩法(玩法);
        已开 = 0;
        开奖若干(40);
        ASSERT_EQ(收到.size(), 40u);
        for (int n = 1; n <= 40; ++n) {
            // The first n draws, replayed on an engine of their own.
            const 开奖历史 全部 = 历史;
            历史.assign(全部.end() - n, 全部.end());
            重放板.切换计划员("红马计划");
            EXPECT_EQ(重放板.判定(历史[0]), 收到[static_cast<std::size_t>(n - 1)].second)
                << 期数 << " " << n;
            历史 = 全部;
        }
    }
}

TEST_F(判定夹具, TheNoticeComesOnlyOnceTheBroadcastIsDone) {
    // A notice coming up while the broadcast types would stand between it and the chat window.
    std::vector<std::string> 顺序;
    计划板.置群发处理([&](const 类_计划板&) { 顺序.push_back("群发"); });
    计划板.置开奖处理(
        [&](const 开奖记录&, const std::vector<玩法判定>&) { 顺序.push_back("通知"); });
    计划板.切换玩法("和值大小", true);
    开奖若干(1);
    EXPECT_EQ(顺序, (std::vector<std::string>{"群发", "群发", "通知"}));
}

TEST_F(判定夹具, NoPlayOnStillReportsTheDraw) {
    开奖若干(1);
    ASSERT_EQ(收到.size(), 1u);
    EXPECT_TRUE(收到[0].second.empty());
}

} // namespace
