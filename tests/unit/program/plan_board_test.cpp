// Tests of the plan board over the real plan engine: selected plays, replay and the display.
#include "program/plan_board.h"

#include <gtest/gtest.h>

#include "engine/plan_loader.h"

using namespace k3;

namespace {

// Drives a plan board over a real engine loaded with the default plans and twenty built draws, and
// captures the texts the board sends to its display. The history runs newest first, 020 down to
// 001, with numbers kept within 1 to 6: draw 20 is 3,5,5. The board is built on the fixture's
// engine and history, so those members stand before it and are constructed first.
struct 计划板夹具 : ::testing::Test {
    void SetUp() override {
        版本 = 本版版本信息();
        ASSERT_TRUE(载入计划(版本.默认计划, 版本.玩法列表, 引擎));
        引擎.选择计划员("红马计划");
        for (int i = 20; i >= 1; --i) {
            开奖记录 记录;
            记录.期号 = (i < 10 ? "00" : "0") + std::to_string(i);
            记录.开奖号 = std::to_string(i % 6 + 1) + "," + std::to_string((i * 5) % 6 + 1) + "," +
                          std::to_string((i * 7 + 2) % 6 + 1);
            记录.序号 = 1000 + i;
            历史.push_back(记录);
        }
        计划板.置显示目标([this](const std::string& 文本) { 显示.push_back(文本); });
    }

    版本信息 版本;
    类_玩法模式表 模式表;
    类_计划引擎 引擎{模式表};
    开奖历史 历史;
    类_计划板 计划板{引擎, 历史};
    std::vector<std::string> 显示;
};

} // namespace

TEST_F(计划板夹具, SelectedPlaysShowInTheOrderTheyWereSwitchedOn) {
    计划板.切换计划员("超神计划");
    计划板.切换玩法("和值大小", true);
    计划板.切换玩法("个位定3码", true);
    const std::string A = 引擎.取计划文本("和值大小"), B = 引擎.取计划文本("个位定3码");
    ASSERT_FALSE(A.empty());
    EXPECT_EQ(显示.back(), A + "\r\n\r\n" + B + "\r\n\r\n");
    // Positions count from 1; 0 means not selected, as after the switch-off below.
    EXPECT_EQ(计划板.已选位置("个位定3码"), 2);
    计划板.切换玩法("和值大小", false);
    EXPECT_EQ(显示.back(), B + "\r\n\r\n");
    EXPECT_EQ(计划板.已选位置("和值大小"), 0);
    计划板.切换玩法("不在列表", false);
    EXPECT_EQ(计划板.已选玩法(), std::vector<std::string>{"个位定3码"});
}

TEST_F(计划板夹具, SwitchingPlannerReplaysTheHistoryLikeAFreshEngine) {
    计划板.切换玩法("独胆定1码", true);
    计划板.切换计划员("蓝爵计划");
    const std::string 切换后 = 显示.back();

    类_计划引擎 新引擎(模式表);
    ASSERT_TRUE(载入计划(版本.默认计划, 版本.玩法列表, 新引擎));
    新引擎.选择计划员("蓝爵计划");
    // The history is newest first, so walking it backwards feeds the engine oldest first.
    for (auto r = 历史.rbegin(); r != 历史.rend(); ++r) {
        新引擎.录入开奖(r->期号, r->开奖号, r->序号);
    }
    EXPECT_EQ(切换后, 新引擎.取计划文本("独胆定1码") + "\r\n\r\n");
    计划板.切换计划员("红马计划");
    EXPECT_NE(显示.back(), 切换后);
}

TEST_F(计划板夹具, ANewDrawIsFedAndShownAndTheGroupSendHookSeesIt) {
    计划板.切换计划员("红马计划");
    计划板.切换玩法("和值单双", true);
    std::string 群发看到;
    // The hook reads the board while the draw is being handled, so it must run after the text is
    // renewed.
    计划板.置群发处理([&](const 类_计划板& 板) { 群发看到 = 板.当前文本(); });
    开奖记录 新;
    新.期号 = "021";
    新.开奖号 = "6,6,6";
    新.序号 = 2000;
    计划板.新开奖(新);
    EXPECT_EQ(群发看到, 显示.back());
    EXPECT_NE(显示.back().find("021"), std::string::npos);
}
