// Tests of the generator and the six predictors: seeded predictions and judging draws.
#include "engine/lcg.h"
#include "engine/predictors.h"

#include <gtest/gtest.h>

using namespace k3;

// Pins the number generator to a known sequence and, on top of it, the text each predictor
// produces for a given seed. Predictors are configured first through 设置参数, then asked for a
// prediction or given a draw to judge. Judging exists in two forms, from the prediction text and
// from the prediction item, and one test runs both over the same draws to hold them together. The
// rest covers copies and refused parameters.
TEST(类_随机数发生器, GivesTheKnownSequenceForSeedOne) {
    类_随机数发生器 g(1);
    EXPECT_EQ(g.下一原始值(), 41);
    EXPECT_EQ(g.下一原始值(), 18467);
    EXPECT_EQ(g.下一原始值(), 6334);
}

TEST(Predictors, SeedOneGivesTheKnownPredictions) {
    类_位定预测 位定;
    位定.设置参数(3, 3, "个位定3码");
    EXPECT_EQ(位定.取下期预测(1), "01 05 06");
    类_和值大小预测 大小;
    大小.设置参数(1, 3, "和值大小");
    EXPECT_EQ(大小.取下期预测(1), "大");
    类_和值单双预测 单双;
    单双.设置参数(1, 3, "和值单双");
    EXPECT_EQ(单双.取下期预测(1), "双");
    类_同号预测 同号;
    同号.设置参数(2, "二同号复选");
    EXPECT_EQ(同号.取下期预测(1), "66");
    类_独胆预测 独胆;
    独胆.设置参数(2, "独胆定2码");
    // Codes of this play may repeat, as 06,06 shows, whereas the position play above lists
    // different codes in ascending order.
    EXPECT_EQ(独胆.取下期预测(1), "06,06");
    // A count of 0 still yields one code, the same as the first of the two above.
    独胆.设置参数(0, "独胆");
    EXPECT_EQ(独胆.取下期预测(1), "06");
    类_不同号预测 不同号;
    不同号.设置参数(2, 4, "二不同号");
    EXPECT_EQ(不同号.取下期预测(1), "1,3,5,6");
}

TEST(Predictors, SameSeedSamePredictionAndSixOfSixIsEverything) {
    类_位定预测 全;
    全.设置参数(1, 6, "百位定6码");
    类_位定预测 三;
    三.设置参数(1, 3, "百位定3码");
    // The seeds include 0 and the largest 32-bit value; calling one object twice with each also
    // shows that no generator state is carried between predictions.
    for (std::uint32_t 种子 : {0u, 1u, 7u, 123456u, 0xFFFFFFFFu}) {
        EXPECT_EQ(全.取下期预测(种子), "01 02 03 04 05 06");
        EXPECT_EQ(三.取下期预测(种子), 三.取下期预测(种子));
    }
}

TEST(Predictors, JudgeDrawsAsTheExamplesSay) {
    类_位定预测 位定;
    位定.设置参数(3, 3, "个位定3码");
    类_同号预测 同号;
    同号.设置参数(2, "二同号复选");
    类_不同号预测 二不同;
    二不同.设置参数(2, 4, "二不同号");
    类_不同号预测 三不同;
    三不同.设置参数(3, 4, "三不同号通选");
    类_和值大小预测 大小;
    大小.设置参数(1, 3, "和值大小");
    类_和值单双预测 单双;
    单双.设置参数(1, 3, "和值单双");
    类_独胆预测 独胆;
    独胆.设置参数(2, "独胆定2码");

    struct 例 {
        // A reference lets one table mix predictor classes through their interface; the predictors
        // are declared above it, so they outlive the table.
        const 类_预测接口& 预测器;
        开奖号列表 号码;
        const char* 预测;
        bool 中;
    };
    // The sum turns from 小 to 大 between 10 (1+4+5) and 11 (2+4+5). A pair has to stand side by
    // side: 33 hits 1,3,3 but not 3,1,3. Two-different needs two distinct hits, so 1,1,2 against
    // 1,3,4,6 fails with just the 1. The large row sums to 4294967295, which a signed 32-bit sum
    // could not hold.
    const 例 例表[] = {
        {位定, {"1", "3", "5"}, "02 04 05", true},
        {位定, {"5", "5", "3"}, "02 04 05", false},
        {同号, {"1", "3", "3"}, "33", true},
        {同号, {"3", "1", "3"}, "33", false},
        {同号, {"1", "3", "1"}, "11", false},
        {二不同, {"1", "1", "2"}, "1,3,4,6", false},
        {二不同, {"1", "6", "2"}, "1,3,4,6", true},
        {三不同, {"1", "4", "6"}, "1,3,4,6", true},
        {二不同, {"1", "3", "5"}, "13,5", false}, // a part of two digits is no drawn number
        {二不同, {"1", "13", "5"}, "13,5", true}, // unless one drawn number has two
        {二不同, {"1", "x", "5"}, "x,7", false},
        {二不同, {"1", "x", "5"}, "x,1", true},
        {大小, {"1", "4", "5"}, "小", true},
        {大小, {"1", "4", "5"}, "大", false},
        {单双, {"1", "4", "5"}, "双", true},
        {大小, {"2", "4", "5"}, "大", true},
        {单双, {"2", "4", "5"}, "单", true},
        {单双, {"2", "4", "5"}, "双", false},
        {独胆, {"3", "1", "1"}, "03,05", true},
        {大小, {"2147483647", "2147483647", "1"}, "大", true}, // sums never overflow
        {单双, {"99999999999", "1", "1"}, "单", true},
        {独胆, {"1", "2", "4"}, "03,05", false},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(e.预测器.验证预测(e.号码, e.预测), e.中)
            << e.预测器.取计划名() << " " << e.预测 << " vs " << e.号码[0] << e.号码[1]
            << e.号码[2];
    }
}

// The plans judge their own predictions from what each was drawn as; that must agree with
// judging its text for every draw, digits outside 1 … 6 and longer numbers included.
TEST(Predictors, JudgingAPredictionAgreesWithJudgingItsText) {
    const 类_玩法模式表 模式表;
    // Twelve values in three places give 1728 draws for each play and seed.
    const std::vector<std::string> 数 = {"0", "1", "2", "3",  "4", "5",
                                         "6", "7", "9", "13", "x", ""};
    for (const char* 玩法 :
         {"和值大小", "和值单双", "独胆定1码", "独胆定2码", "独胆定5码", "个位定2码", "十位定4码",
          "百位定6码", "三不同号通选", "二不同号", "二同号复选", "三同号复选"}) {
        const auto 解析 = 模式表.解析玩法名(玩法);
        ASSERT_TRUE(解析.找到) << 玩法;
        const auto 预测器 = 创建预测器(解析.参数, 玩法);
        ASSERT_NE(预测器, nullptr) << 玩法;
        for (std::uint32_t 种子 = 0; 种子 < 12; ++种子) {
            const 预测项 预测 = 预测器->下期预测(种子 * 7919u);
            for (const auto& a : 数) {
                for (const auto& b : 数) {
                    for (const auto& c : 数) {
                        const 开奖号列表 号码{a, b, c};
                        // A fatal check ends the test at the first disagreement instead of
                        // reporting thousands that share one cause.
                        ASSERT_EQ(预测器->验证(开奖号码(号码), 预测),
                                  预测器->验证预测(号码, *预测.文本))
                            << 玩法 << " " << *预测.文本 << " vs " << a << "," << b << "," << c;
                    }
                }
            }
        }
    }
}

TEST(Predictors, SettingParametersChoosesTheDisplayStyleAndCopiesAreDeep) {
    类_位定预测 位定;
    位定.设置参数(3, 3, "个位定3码");
    EXPECT_EQ(位定.取显示方式(), 2);
    // The copy is taken before the original is set up again, so it has to keep the style for three
    // codes (2) while the original moves to that for four (1).
    auto 副本 = 位定.克隆();
    位定.设置参数(3, 4, "个位定4码");
    EXPECT_EQ(位定.取显示方式(), 1);
    EXPECT_EQ(副本->取计划名(), "个位定3码");
    EXPECT_EQ(副本->取显示方式(), 2);
    EXPECT_EQ(副本->取期数(), 3);
}

TEST(Predictors, ParametersThatCannotBeServedAreRefused) {
    const auto 位定 = [](int 位置, int 码数) {
        玩法参数 p;
        p.种类 = 玩法种类::位定;
        p.位置 = 位置;
        p.码数 = 码数;
        return p;
    };
    // Six codes at the third position is the upper edge that is still accepted, so each refusal
    // below comes from the one value pushed past its range.
    EXPECT_NE(创建预测器(位定(3, 6), "ok"), nullptr);
    EXPECT_EQ(创建预测器(位定(3, 7), "x"), nullptr);
    EXPECT_EQ(创建预测器(位定(3, 0), "x"), nullptr);
    EXPECT_EQ(创建预测器(位定(4, 2), "x"), nullptr);
    玩法参数 不同号;
    不同号.种类 = 玩法种类::不同号;
    不同号.命中数 = 2;
    不同号.选号数 = 7;
    EXPECT_EQ(创建预测器(不同号, "x"), nullptr);
    玩法参数 和值;
    和值.种类 = 玩法种类::和值大小;
    // Three numbers starting at the second would end at the fourth (2+3-1), past the end of a
    // three-number draw.
    和值.起始位置 = 2;
    和值.位数 = 3;
    EXPECT_EQ(创建预测器(和值, "x"), nullptr);
    玩法参数 独胆;
    独胆.种类 = 玩法种类::独胆;
    独胆.码数 = 2147483647;
    EXPECT_EQ(创建预测器(独胆, "x"), nullptr);
}
