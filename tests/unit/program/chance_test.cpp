// Tests of the chance model: each play's share of the 216 equally likely draws, by the rule the
// plans are judged by, and a cycle's chance from it.
#include "engine/plan_loader.h"
#include "program/chance.h"
#include "records/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace k3;

TEST(命中机会, EachOfTheSixteenPlaysHitsItsShareOfThe216Draws) {
    // Hits among the 216 draws for one prediction of each play, counted by hand: a position
    // play hits 36 draws per number, 二同号复选's "33" only two equal numbers side by side.
    const std::map<std::string, int> 应中 = {
        {"和值大小", 108},  {"和值单双", 108},    {"独胆定1码", 91},  {"独胆定2码", 152},
        {"个位定2码", 72},  {"个位定3码", 108},   {"个位定4码", 144}, {"十位定2码", 72},
        {"十位定3码", 108}, {"十位定4码", 144},   {"百位定2码", 72},  {"百位定3码", 108},
        {"百位定4码", 144}, {"三不同号通选", 24}, {"二不同号", 132},  {"二同号复选", 11}};
    const 版本信息 版本 = 本版版本信息();
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    载入计划(版本.默认计划, 版本.玩法列表, 引擎);
    ASSERT_EQ(引擎.计划表().size(), 16u);
    for (const auto& 计划 : 引擎.计划表()) {
        ASSERT_TRUE(应中.contains(计划.计划名)) << 计划.计划名;
        const 类_预测接口& 预测器 = *计划.预测器;
        for (std::uint32_t 种子 = 0; 种子 < 32; ++种子) {
            const 预测项 预测 = 预测器.下期预测(种子);
            // The count over the draws written as texts, judged from the prediction's text.
            int 数 = 0;
            for (int a = 1; a <= 6; ++a) {
                for (int b = 1; b <= 6; ++b) {
                    for (int c = 1; c <= 6; ++c) {
                        const std::string 号[] = {std::to_string(a), std::to_string(b),
                                                  std::to_string(c)};
                        数 += 预测器.验证预测({号[0], 号[1], 号[2]}, *预测.文本);
                    }
                }
            }
            EXPECT_EQ(命中开奖数(预测器, 预测), 数) << 计划.计划名 << " " << *预测.文本;
            // A 独胆定2码 of one number twice hits as a 独胆定1码 does.
            const bool 重号 = 计划.计划名 == "独胆定2码" && (预测.码 & (预测.码 - 1)) == 0;
            EXPECT_EQ(数, 重号 ? 91 : 应中.at(计划.计划名)) << 计划.计划名 << " " << *预测.文本;
        }
        const 类_命中机会 机会(预测器);
        const double p = 应中.at(计划.计划名) / 216.0;
        if (计划.计划名 == "独胆定2码") {
            // One prediction in six repeats its number.
            const double 混合 =
                5.0 / 6 * (1 - std::pow(1 - p, 3)) + 1.0 / 6 * (1 - std::pow(1 - 91 / 216.0, 3));
            EXPECT_NEAR(机会.期望命中率(3), 混合, 0.01);
        } else {
            EXPECT_NEAR(机会.单期命中率(), p, 1e-12) << 计划.计划名;
            EXPECT_NEAR(机会.期望命中率(3), 1 - std::pow(1 - p, 3), 1e-12) << 计划.计划名;
            EXPECT_NEAR(机会.期望命中率(1), p, 1e-12) << 计划.计划名;
        }
    }
    EXPECT_DOUBLE_EQ(周期命中概率(0.5, 3), 0.875);
    EXPECT_DOUBLE_EQ(周期命中概率(0.5, 0), 0.0);
}
