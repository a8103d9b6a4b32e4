// Tests of the plan engine: cycles, judging, the clearing rule, day numbers and plan texts.
#include "engine/digest.h"
#include "engine/plan_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace k3;

namespace {

// An engine with one 和值大小 plan whose hits and misses the test decides draw by draw.
class 和值大小计划 : public ::testing::Test {
protected:
    void SetUp() override {
        引擎.选择计划员("红马计划");
        ASSERT_TRUE(引擎.添加计划("和值大小", "和值大小", 3));
    }

    const 计划记录& 计划() const { return 引擎.计划表().front(); }

    // Numbers that hit or miss the plan's open prediction; before the first cycle exists, the
    // prediction it will get is found on a scratch engine fed the same draw.
    std::string 号码(bool 中, std::string_view 期号, std::int32_t 序号) const {
        std::string 预测;
        if (计划().周期表.empty()) {
            类_计划引擎 试算(模式表);
            试算.选择计划员(引擎.计划员());
            试算.添加计划("和值大小", "和值大小", 计划().期数);
            试算.录入开奖(期号, "1,1,1", 序号);
            预测 = 试算.计划表().front().周期表.front().预测();
        } else {
            预测 = 计划().周期表.back().预测();
        }
        const bool 大 = 预测 == "大";
        return 大 == 中 ? "2,4,6" : "1,1,3";
    }

    // Feeds one draw per letter of `结果` (H hit, M miss), day numbers from `首期`.
    void 喂(std::string_view 结果, int 首期 = 1) {
        for (char c : 结果) {
            const std::string 期号 = 引擎.日内序号(std::to_string(首期++), 0);
            const std::int32_t 序号 = 1000 + 首期;
            引擎.录入开奖(期号, 号码(c == 'H', 期号, 序号), 序号);
        }
    }

    std::vector<int> 状态表() const {
        std::vector<int> 状态;
        for (const auto& c : 计划().周期表) {
            状态.push_back(c.状态);
        }
        return 状态;
    }

    类_玩法模式表 模式表;
    类_计划引擎 引擎{模式表};
};

} // namespace

TEST_F(和值大小计划, FollowsTheClearingRuleOverSequencesOfHitsAndMisses) {
    struct 例 {
        const char* 结果;
        std::vector<int> 状态;
    };
    const 例 例表[] = {
        {"HM", {2, 0}},    // the first draw opens and closes a cycle, the next opens at once
        {"MMM", {1, 0}},   // one missed cycle: nothing cleared
        {"MMMMMM", {0}},   // missed, then missed: cleared
        {"HMMMHMMM", {0}}, // hit, missed, hit, missed: two of the last three missed
        {"MMMHHMMM",
         {1, 2, 2, 1, 0}}, // missed, hit, hit, missed: only one miss among the last three
        {"MMH", {2, 0}},   // a hit before the last draw closes the cycle early
    };
    for (const auto& e : 例表) {
        引擎.清空周期();
        喂(e.结果);
        EXPECT_EQ(状态表(), e.状态) << e.结果;
    }
}

TEST_F(和值大小计划, CountsEveryClosedCycleInItsRecordThoseClearedFromTheListIncluded) {
    struct 例 {
        const char* 喂入;
        int 期数;
        const char* 序列; // the closed cycles, H for 中 and M for 挂
        int 当前连挂, 最大连挂, 最大连中;
        const char* 命中率;
    };
    const 例 例表[] = {
        {"", 3, "", 0, 0, 0, "-"},
        {"HM", 3, "H", 0, 0, 1, "100.0%"},         // the open cycle counts nowhere
        {"MMMMMM", 3, "MM", 2, 2, 0, "0.0%"},      // cleared from the list, still counted
        {"HMMMHMMM", 3, "HMHM", 1, 1, 1, "50.0%"}, // cleared at the end
        {"MMMHHMMM", 3, "MHHM", 1, 1, 2, "50.0%"},
        {"MMH", 1, "MMH", 0, 2, 1, "33.3%"}, // each "→无" is a miss
        {"HHMHHHM", 1, "HHMHHHM", 1, 1, 3, "71.4%"},
    };
    for (const auto& e : 例表) {
        // Every case starts from emptied cycles: a recomputation counts afresh.
        引擎.清空周期();
        引擎.置计划期数(e.期数, "", true);
        喂(e.喂入);
        const 类_计划战绩& 战绩 = 引擎.取计划战绩("和值大小");
        std::string 序列;
        for (const 周期结果 r : 战绩.结果序列()) {
            序列 += r == 周期结果::中 ? 'H' : 'M';
        }
        EXPECT_EQ(序列, e.序列) << e.喂入;
        const std::string_view 期望(e.序列);
        const auto 中 = static_cast<int>(std::count(期望.begin(), 期望.end(), 'H'));
        EXPECT_EQ(战绩.中(), 中) << e.喂入;
        EXPECT_EQ(战绩.挂(), static_cast<int>(期望.size()) - 中) << e.喂入;
        EXPECT_EQ(战绩.周期(), static_cast<int>(期望.size())) << e.喂入;
        EXPECT_EQ(战绩.当前连挂(), e.当前连挂) << e.喂入;
        EXPECT_EQ(战绩.最大连挂(), e.最大连挂) << e.喂入;
        EXPECT_EQ(战绩.最大连中(), e.最大连中) << e.喂入;
        EXPECT_EQ(命中率文本(战绩), e.命中率) << e.喂入;
    }
    EXPECT_EQ(引擎.取计划战绩("没有").周期(), 0);
}

// Long records: runs and the sequence carry across every 64th cycle.
TEST(类_计划战绩, KeepsLongSequencesWhole) {
    类_计划战绩 战绩;
    std::vector<周期结果> 期望;
    for (int i = 0; i < 130; ++i) {
        const bool 中 = i % 7 == 0 || (i >= 60 && i < 70);
        战绩.记入(中);
        期望.push_back(中 ? 周期结果::中 : 周期结果::挂);
    }
    EXPECT_EQ(战绩.结果序列(), 期望);
    EXPECT_EQ(战绩.最大连中(), 11); // 60 … 70
    EXPECT_EQ(战绩.最大连挂(), 6);
    EXPECT_EQ(战绩.当前连挂(), 3); // after 126
    EXPECT_EQ(战绩.周期(), 130);
    战绩.清空();
    战绩.记入(false);
    EXPECT_EQ(战绩.结果序列(), std::vector<周期结果>{周期结果::挂});
    EXPECT_EQ(战绩.最大连中(), 0);
}

TEST(命中率文本, RoundsHalfUpToOneDecimal) {
    const std::pair<std::vector<bool>, const char*> 例表[] = {
        {{true, true, false}, "66.7%"},
        {{true, false, false}, "33.3%"},
        {{true, false, false, false, false, false, false, false}, "12.5%"},
        // 1 of 16 is 6.25 %, 1 of 80 is 1.25 %: exactly halfway, so up
        {std::vector<bool>(15, false), "0.0%"},
    };
    for (const auto& [序列, 期望] : 例表) {
        类_计划战绩 战绩;
        for (bool 中 : 序列) {
            战绩.记入(中);
        }
        EXPECT_EQ(命中率文本(战绩), 期望);
    }
    for (const auto& [周期, 期望] : {std::pair{16, "6.3%"}, std::pair{80, "1.3%"}}) {
        类_计划战绩 战绩;
        战绩.记入(true);
        for (int i = 1; i < 周期; ++i) {
            战绩.记入(false);
        }
        EXPECT_EQ(命中率文本(战绩), 期望) << 周期;
        EXPECT_EQ(战绩.当前连挂(), 周期 - 1);
    }
}

TEST_F(和值大小计划, RendersTheExampleLines) {
    喂("MHMMMM");
    const auto& 周期 = 计划().周期表;
    ASSERT_EQ(周期.size(), 3u);
    const std::string 期望 = "001-003期 红马计划和值大小【" + 周期[0].预测() + "】 <002期-" +
                             周期[0].核对号() + ">→中\r\n" + "003-005期 红马计划和值大小【" +
                             周期[1].预测() + "】 挂\r\n" + "006-008期 红马计划和值大小【" +
                             周期[2].预测() + "】 等开\r\n";
    EXPECT_EQ(引擎.取计划文本("和值大小"), 期望);
}

TEST_F(和值大小计划, OnePeriodLinesShowTheDrawOfAMiss) {
    引擎.置计划期数(1, "", true);
    引擎.录入开奖("001", 号码(false, "001", 7), 7);
    const auto& 首 = 计划().周期表.front();
    EXPECT_EQ(引擎.取计划文本("和值大小").substr(0, 引擎.取计划文本("和值大小").find("\r\n")),
              "001期 红马计划和值大小【" + 首.预测() + "】 <001期-" + 首.核对号() + ">→无");
}

TEST_F(和值大小计划, CyclesFollowDayNumbersAndWrapAfterEightyTwo) {
    喂("H", 10);
    EXPECT_EQ(计划().周期表.back().起始期(), "011");
    EXPECT_EQ(计划().周期表.back().结束期(), "013");
    喂("H", 11);
    EXPECT_EQ(计划().周期表.back().起始期(), "012");
    EXPECT_EQ(计划().周期表.back().结束期(), "014");
    喂("H", 81);
    EXPECT_EQ(计划().周期表.back().起始期(), "082");
    EXPECT_EQ(计划().周期表.back().结束期(), "002");

    EXPECT_EQ(引擎.日内序号("20261214082", 1), "001");
    EXPECT_EQ(引擎.日内序号("5", 0), "005");
    EXPECT_EQ(引擎.日内序号("099", 0), "017");
    EXPECT_EQ(引擎.日内序号("00", 0), "000");
    EXPECT_EQ(引擎.日内序号("-5", 0), "00-5"); // no service writes it, but the text follows

    // Such a day number in a plan text.
    引擎.清空周期();
    引擎.录入开奖("-5", "1,1,1", 7);
    EXPECT_EQ(引擎.取计划文本("和值大小").rfind("00-5-00-3期 红马计划和值大小【", 0), 0u);
}

TEST_F(和值大小计划, IgnoresDrawsWithoutThreeNumbersOrWithSerialZero) {
    for (const auto& [号, 序号] : std::vector<std::pair<std::string, int>>{
             {"1,2,3", 0}, {"1,2", 5}, {"1,2,3,4", 5}, {"", 5}, {"1,,2,3", 5}, {",,,,,", 5}}) {
        引擎.录入开奖("001", 号, 序号);
    }
    EXPECT_TRUE(计划().周期表.empty());
}

TEST_F(和值大小计划, ACycleWhoseLastDayNeverComesStaysOpen) {
    喂("MM", 1);
    喂("MM", 5); // 003 was skipped
    EXPECT_EQ(状态表(), std::vector<int>{0});
}

TEST(类_计划引擎, SeedsDependOnPlannerAndPlanNameAndAreRepeatable) {
    const 类_玩法模式表 模式表;
    const auto 运行 = [&](const std::string& 计划员) {
        类_计划引擎 引擎(模式表);
        引擎.选择计划员(计划员);
        引擎.添加计划("个位定4码", "甲", 3);
        引擎.添加计划("个位定4码", "乙", 3);
        for (int i = 1; i <= 30; ++i) {
            引擎.录入开奖(std::to_string(i), i % 2 ? "1,2,3" : "4,5,6", 100 + i);
        }
        return 引擎.取计划文本("甲") + 引擎.取计划文本("乙");
    };
    const std::string 红马 = 运行("红马计划");
    EXPECT_EQ(运行("红马计划"), 红马);
    EXPECT_NE(运行("超神计划"), 红马);

    类_计划引擎 引擎(模式表);
    引擎.选择计划员("红马计划");
    引擎.添加计划("个位定4码", "甲", 3);
    引擎.添加计划("个位定4码", "乙", 3);
    引擎.录入开奖("001", "1,2,3", 9);
    EXPECT_NE(引擎.计划表()[0].计划种子, 引擎.计划表()[1].计划种子);
}

TEST(类_计划引擎, StyleTwoShowsTheNewestPredictionBelowTheList) {
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    引擎.选择计划员("红马计划");
    ASSERT_TRUE(引擎.添加计划("个位定2码", "个位定2码", 3));
    引擎.录入开奖("001", "1,1,1", 5);
    const auto& 周期 = 引擎.计划表().front().周期表;
    std::string 期望;
    for (const auto& c : 周期) {
        期望 += c.起始期() + "-" + c.结束期() + "期 红马计划个位定2码 " +
                (c.状态 == 2 ? "<001期-1,1,1>→中" : "等开") + "\r\n";
    }
    期望 += "\r\n\r\n " + 周期.back().预测() + "\r\n";
    EXPECT_EQ(引擎.取计划文本("个位定2码"), 期望);
    EXPECT_EQ(引擎.取计划文本("没有"), "");
}

TEST(类_计划引擎, AddingAPlanByAnExistingNameLeavesTheFirstWithThePeriod) {
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    EXPECT_TRUE(引擎.添加计划("和值大小", "同名", 1));
    EXPECT_TRUE(引擎.添加计划("和值单双", "同名", 2));
    EXPECT_FALSE(引擎.添加计划("四同号复选", "x", 3));
    EXPECT_FALSE(引擎.添加计划("个位定7码", "x", 3));
    ASSERT_EQ(引擎.计划表().size(), 2u);
    EXPECT_EQ(引擎.计划表()[0].期数, 2);
    EXPECT_EQ(引擎.计划表()[1].期数, 3);
    EXPECT_EQ(引擎.查找计划("同名"), 1);
    EXPECT_EQ(引擎.查找计划("x"), 0);
}

TEST(Digests, AreTakenOverGbkBytes) {
    EXPECT_EQ(取MD5("红马计划"), "1aa3e9812091a0700aa9d3afe1ccfb38");
    EXPECT_EQ(计划员种子("红马计划"), 446949761);
    EXPECT_EQ(计划员种子("九天计划"), 1020240498);
    EXPECT_EQ(计划种子("和值大小"), 11836362);
    EXPECT_EQ(计划种子("个位定3码"), 1769359);
}

TEST(类_计划引擎, SeedsTheFirstCycleFromPlannerDayNumberSerialAndPlan) {
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    引擎.选择计划员("红马计划");
    引擎.添加计划("和值大小", "和值大小", 3);
    引擎.录入开奖("20261214001", "1,1,1", 101);
    类_和值大小预测 预测器;
    预测器.设置参数(1, 3, "和值大小");
    EXPECT_EQ(引擎.计划表()[0].周期表[0].预测(),
              预测器.取下期预测(446949761u + 1u + 101u + 11836362u));
}
