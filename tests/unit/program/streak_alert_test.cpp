// Tests of the losing-streak alert and the draw's sound over a history built to make a plan miss.
#include "program/streak_alert.h"

#include <gtest/gtest.h>

#include "engine/plan_loader.h"
#include "program/notice_settings.h"
#include "tests/fakes/counting_sound.h"
#include "tests/fakes/memory_ini.h"
#include "tests/fakes/recording_tray.h"

using namespace k3;

namespace {

// 独胆定1码 over one period: each draw closes a cycle. The next draw is made to miss the open
// prediction or to hit it, as the test says.
struct 连挂夹具 : ::testing::Test {
    void SetUp() override {
        const 版本信息 版本 = 本版版本信息();
        ASSERT_TRUE(载入计划(版本.默认计划, 版本.玩法列表, 引擎));
        引擎.选择计划员("红马计划");
        引擎.置计划期数(1, "", true);
        计划板.切换玩法("独胆定1码", true);
        计划板.置开奖处理([this](const 开奖记录& 记录, const std::vector<玩法判定>& 表) {
            提醒.新开奖(记录, 表);
        });
    }

    // The numbers the open cycle of the play predicts, two digits each ("05").
    std::string 所测() const {
        const auto& 周期表 =
            引擎.计划表()[static_cast<std::size_t>(引擎.查找计划("独胆定1码") - 1)].周期表;
        return 周期表.empty() ? std::string() : 周期表.back().预测();
    }
    // A draw of numbers the prediction does not name (a miss), or led by one it names (a hit).
    void 开奖(bool 中) {
        const std::string 测 = 所测();
        std::string 所选, 其余;
        for (char 数 = '1'; 数 <= '6'; ++数) {
            (测.find(数) != std::string::npos ? 所选 : 其余) += 数;
        }
        const std::string 用 = 中 ? 所选.substr(0, 1) + 其余 : 其余;
        const std::string 号 = std::string(1, 用[0]) + "," + 用[1] + "," + 用[2];
        ++已开;
        开奖记录 记录{"20261215", (已开 < 10 ? "00" : "0") + std::to_string(已开), "", 号,
                      1000 + 已开};
        历史.insert(历史.begin(), 记录);
        计划板.新开奖(记录);
    }
    int 当前连挂() const { return 引擎.取计划战绩("独胆定1码").当前连挂(); }

    类_玩法模式表 模式表;
    类_计划引擎 引擎{模式表};
    开奖历史 历史;
    类_计划板 计划板{引擎, 历史};
    fakes::类_记录托盘 托盘;
    fakes::类_计数提示音 提示音;
    fakes::类_内存配置 配置;
    std::string 路径 = "配置.ini";
    std::string 节 = "快3";
    类_连挂提醒 提醒{托盘, 提示音, 配置, {路径, 节}, 引擎};
    int 已开 = 0;
};

} // namespace

TEST_F(连挂夹具, TellsOnceWhenAPlayReachesTheStreakAndAgainAfterAHitAndANewStreak) {
    写连挂提醒(配置, {路径, 节}, 3);
    for (int 次 = 1; 次 <= 5; ++次) {
        开奖(false);
        ASSERT_EQ(当前连挂(), 次) << "the built draw must miss";
        EXPECT_EQ(托盘.通知表.size(), 次 >= 3 ? 1u : 0u) << 次;
    }
    ASSERT_EQ(托盘.通知表.size(), 1u);
    EXPECT_EQ(托盘.通知表[0].标题, "连挂提醒");
    EXPECT_EQ(托盘.通知表[0].正文,
              "红马计划 · 独胆定1码 已连挂 3 期\n第20261215-003期 开奖 " + 历史[2].开奖号 + "\n");
    开奖(true);
    ASSERT_EQ(当前连挂(), 0) << "the built draw must hit";
    for (int 次 = 1; 次 <= 3; ++次) {
        开奖(false);
    }
    EXPECT_EQ(托盘.通知表.size(), 2u);
    EXPECT_EQ(提醒.最后提醒(), 托盘.通知表.back().正文);
    EXPECT_EQ(提示音.次数, 0) << "the sound is off by default";
}

TEST_F(连挂夹具, OnlyANumberFromTwoToTenSwitchesItOn) {
    const struct {
        const char* 值;
        int 门限;
    } 例表[] = {{nullptr, 0}, {"0", 0},  {"1", 0},   {"2", 2}, {"10", 10},
                {"11", 0},    {"-3", 0}, {"3期", 0}, {"", 0}};
    for (const auto& e : 例表) {
        fakes::类_内存配置 别的;
        if (e.值 != nullptr) {
            别的.写文本(路径, 节, 连挂提醒键, e.值);
        }
        EXPECT_EQ(读连挂提醒(别的, {路径, 节}), e.门限) << (e.值 ? e.值 : "(none)");
    }
    写连挂提醒(配置, {路径, 节}, 2);
    开奖(false);
    开奖(false);
    开奖(false);
    EXPECT_EQ(托盘.通知表.size(), 1u);
    写连挂提醒(配置, {路径, 节}, 0);
    EXPECT_EQ(配置.读文本(路径, 节, 连挂提醒键, "无"), "0");
    for (int 次 = 0; 次 < 12; ++次) {
        开奖(false);
    }
    EXPECT_EQ(托盘.通知表.size(), 1u);
}

TEST_F(连挂夹具, TheSoundPlaysOnEachDrawWhileOnAndNoAreaMeansNoAlert) {
    写开关(配置, {路径, 节}, 开奖提示音键, true);
    写连挂提醒(配置, {路径, 节}, 2);
    托盘.有托盘 = false;
    for (int 次 = 0; 次 < 4; ++次) {
        开奖(false);
    }
    EXPECT_EQ(提示音.次数, 4);
    EXPECT_TRUE(托盘.通知表.empty());
    EXPECT_TRUE(提醒.最后提醒().empty());
    写开关(配置, {路径, 节}, 开奖提示音键, false);
    开奖(false);
    EXPECT_EQ(提示音.次数, 4);
}
