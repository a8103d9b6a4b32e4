// Tests of the refresh cycle over a fake source, its service calls run when the test says: what
// it tells the window when polls fail, and the draw table fetched again after a gap.
#include "program/refresh_cycle.h"

#include <ctime>
#include <gtest/gtest.h>

#include "program/main_display.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_draw_source.h"
#include "tests/fakes/queued_executor.h"
#include "tests/fakes/recording_message_box.h"
#include "text/numbers.h"

using namespace k3;

namespace {

class 类_记录显示 final : public 类_主窗口显示 {
public:
    void 置开奖时间(std::string_view 文本) override { 开奖时间 = 文本; }
    void 加入历史行(std::string_view 期号, std::string_view) override {
        历史行.insert(历史行.begin(), std::string(期号));
    }
    void 清空历史() override { 历史行.clear(); }
    void 置当前开奖(std::string_view 标签文本, std::string_view) override { 当前 = 标签文本; }
    void 置连接状态(std::string_view 文本) override { 连接状态 = 文本; }
    void 置标题(std::string_view) override {}
    void 置时钟(bool) override {}
    int 取公式期数() const override { return 1; }
    void 保存公式期数(int) override {}

    std::string 开奖时间, 当前, 连接状态;
    std::vector<std::string> 历史行;
};

// `秒` as this machine's clock face shows it, or at `偏移秒` east of UTC.
std::string 时刻文本(std::int64_t 秒, const char* 格式, const std::int64_t* 偏移秒 = nullptr) {
    std::time_t 时刻 = static_cast<std::time_t>(偏移秒 ? 秒 + *偏移秒 : 秒);
    std::tm 分解{};
    if (偏移秒) {
        gmtime_r(&时刻, &分解);
    } else {
        localtime_r(&时刻, &分解);
    }
    char 文本[32];
    std::strftime(文本, sizeof 文本, 格式, &分解);
    return 文本;
}

// Draw `序号` of a day of issues numbered from the serial, every ten minutes from 1'800'000'000.
std::vector<std::string> 最新开奖字段(int 序号) {
    const auto 时刻 = [](int n) {
        constexpr std::int64_t 北京 = 8 * 3600;
        return 时刻文本(1'800'000'000 + 600LL * n, "%Y-%m-%d %H:%M:%S", &北京);
    };
    const auto 期号 = [](int n) { return std::string(n < 10 ? "00" : "0") + 整数到文本(n); };
    return {"20270115",       期号(序号), 时刻(序号),     "1,2,3",
            整数到文本(序号), "20270115", 期号(序号 + 1), 时刻(序号 + 1)};
}

开奖表 开奖表至(int 序号) {
    开奖表 表;
    for (int n = 序号; n > 序号 - 50; --n) {
        const auto 字段 = 最新开奖字段(n);
        表.push_back({字段[0], 字段[1], 字段[2], 字段[3], 字段[4]});
    }
    return 表;
}

struct 周期夹具 : ::testing::Test {
    周期夹具() {
        置服务至(60);
        周期 = std::make_unique<类_刷新周期>(执行器, 时钟, 消息框, 引擎, 8 * 3600);
        周期->绑定显示(&显示);
    }
    void 置服务至(int 序号) {
        数据源.最新开奖 = 最新开奖字段(序号);
        数据源.最新期号 = "20270115" + 数据源.最新开奖[1];
        数据源.历史表 = 开奖表至(序号);
    }
    bool 等到(const std::function<bool()>& 条件) {
        执行器.全部执行();
        return 条件();
    }
    // Ten seconds on and the three ticks that make one go of the countdown: a poll when one is
    // due, waited for to its end.
    void 一次轮询() {
        时钟.现在 += 10;
        for (int i = 0; i < 3; ++i) {
            周期->节拍();
        }
        ASSERT_TRUE(等到([&] { return !周期->开奖时钟().正在轮询(); }));
    }
    int 最新序号() const { return 周期->历史().front().序号; }

    fakes::类_假时钟 时钟;
    fakes::类_记录消息框 消息框;
    类_玩法模式表 模式表;
    类_计划引擎 引擎{模式表};
    类_记录显示 显示;
    fakes::类_假开奖数据源 数据源;
    fakes::类_排队执行器 执行器{数据源};
    std::unique_ptr<类_刷新周期> 周期;
};

} // namespace

TEST_F(周期夹具, TwoFailedPollsInARowShowSinceWhenAndAnAnswerClearsIt) {
    bool 完成 = false;
    周期->首次取数([&](bool 有历史) { 完成 = 有历史; });
    ASSERT_TRUE(等到([&] { return 完成; }));
    const std::string 取数时刻 = 时刻文本(时钟.现在, "%H:%M:%S");
    时钟.现在 = 周期->开奖时钟().下期开奖秒();

    数据源.最新期号 = "";
    数据源.最新开奖成功 = false;
    一次轮询();
    EXPECT_EQ(周期->连续失败次数(), 1);
    EXPECT_EQ(显示.连接状态, "");
    一次轮询();
    EXPECT_EQ(显示.连接状态, "连接中断 · 最后更新 " + 取数时刻);
    一次轮询();
    EXPECT_EQ(显示.连接状态, "连接中断 · 最后更新 " + 取数时刻);

    // The service answers again, still without a new draw: that is an answer.
    数据源.最新开奖成功 = true;
    数据源.最新期号 = "20270115060";
    一次轮询();
    EXPECT_EQ(显示.连接状态, "");
    EXPECT_EQ(周期->连续失败次数(), 0);
    EXPECT_TRUE(消息框.记录.empty());
}

TEST_F(周期夹具, TheNextDrawIsAddedAndADrawAfterAGapBringsTheWholeTableAgain) {
    bool 完成 = false;
    周期->首次取数([&](bool 有历史) { 完成 = 有历史; });
    ASSERT_TRUE(等到([&] { return 完成; }));
    ASSERT_EQ(数据源.查询调用数, 1);
    时钟.现在 = 周期->开奖时钟().下期开奖秒();

    置服务至(61);
    一次轮询();
    EXPECT_EQ(最新序号(), 61);
    EXPECT_EQ(周期->历史().size(), 51u);
    EXPECT_EQ(数据源.查询调用数, 1);

    // Draws 62 and 63 went by unseen; 64 comes with the table again.
    时钟.现在 = 周期->开奖时钟().下期开奖秒();
    置服务至(64);
    一次轮询();
    EXPECT_EQ(数据源.查询调用数, 2);
    ASSERT_EQ(周期->历史().size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(周期->历史()[i].序号, 64 - static_cast<int>(i));
    }
    EXPECT_EQ(显示.历史行.size(), 50u);
    EXPECT_EQ(显示.历史行.front(), "064");
    EXPECT_EQ(显示.当前, "当前期号:064");

    // When the table cannot be had, the draw is not taken: the next poll tries again.
    时钟.现在 = 周期->开奖时钟().下期开奖秒();
    置服务至(67);
    数据源.查询成功 = false;
    一次轮询();
    EXPECT_EQ(最新序号(), 64);
    数据源.查询成功 = true;
    一次轮询();
    EXPECT_EQ(最新序号(), 67);
    EXPECT_EQ(周期->历史().size(), 50u);
    EXPECT_TRUE(消息框.记录.empty());
}

TEST_F(周期夹具, ADrawThatCannotBeIsNotTakenAndTheLineSaysSoUntilAValidOneComes) {
    bool 完成 = false;
    周期->首次取数([&](bool 有历史) { 完成 = 有历史; });
    ASSERT_TRUE(等到([&] { return 完成; }));
    const std::string 取数时刻 = 时刻文本(时钟.现在, "%H:%M:%S");
    // What would tell the draw and broadcast it.
    int 告知 = 0, 群发 = 0;
    周期->计划板().置开奖处理([&](const 开奖记录&, const std::vector<玩法判定>&) { ++告知; });
    周期->计划板().置群发处理([&](const 类_计划板&) { ++群发; });
    struct 坏字段 {
        std::size_t 位置;
        std::string 值;
    };
    const 坏字段 坏表[] = {
        {3, "7,8,9"},
        {3, "0,-1,99"},
        {3, "a,b,c"},
        {3, ""},
        {3, "1,2,3,4,5,6,1,2,3,4"},
        {1, ""},
        {4, "-1"},
        {4, "2147483647"},
        {4, "99999999999"},
    };
    for (const auto& 坏 : 坏表) {
        时钟.现在 = std::max(时钟.现在, 周期->开奖时钟().下期开奖秒());
        置服务至(61);
        数据源.最新开奖[坏.位置] = 坏.值;
        一次轮询();
        EXPECT_EQ(最新序号(), 60) << 坏.值;
        EXPECT_EQ(周期->历史().size(), 50u);
        EXPECT_EQ(显示.当前, "当前期号:060");
        EXPECT_EQ(显示.历史行.front(), "060");
        EXPECT_EQ(告知 + 群发, 0);
        EXPECT_EQ(显示.连接状态, "服务应答无效 · 最后更新 " + 取数时刻) << 坏.值;
    }
    // An unchanged newest issue says nothing about the draws: the line stays.
    数据源.最新期号 = "20270115060";
    一次轮询();
    EXPECT_EQ(显示.连接状态, "服务应答无效 · 最后更新 " + 取数时刻);

    置服务至(61);
    一次轮询();
    EXPECT_EQ(最新序号(), 61);
    EXPECT_EQ(显示.当前, "当前期号:061");
    EXPECT_EQ(显示.连接状态, "");
    EXPECT_EQ(告知, 1);
    EXPECT_EQ(群发, 1);
    EXPECT_EQ(数据源.查询调用数, 1);
    EXPECT_TRUE(消息框.记录.empty());
}

TEST_F(周期夹具, ADrawOlderThanTheHeldOneIsIgnoredAndTheNextOneTaken) {
    bool 完成 = false;
    周期->首次取数([&](bool 有历史) { 完成 = 有历史; });
    ASSERT_TRUE(等到([&] { return 完成; }));
    时钟.现在 = 周期->开奖时钟().下期开奖秒();
    const std::int64_t 下期 = 周期->开奖时钟().下期开奖秒();

    // A service restarted at an older issue, or a fallback that lags.
    for (const int 旧 : {50, 59, 1}) {
        置服务至(旧);
        一次轮询();
        EXPECT_EQ(最新序号(), 60) << 旧;
        EXPECT_EQ(显示.当前, "当前期号:060");
        EXPECT_EQ(周期->开奖时钟().下期开奖秒(), 下期);
    }
    // The day before by its prefix, though its issue is higher.
    置服务至(61);
    数据源.最新开奖[0] = "20270114";
    数据源.最新开奖[1] = "080";
    一次轮询();
    EXPECT_EQ(最新序号(), 60);
    EXPECT_EQ(显示.连接状态, "");
    EXPECT_EQ(数据源.查询调用数, 1);

    置服务至(61);
    一次轮询();
    EXPECT_EQ(最新序号(), 61);
    EXPECT_EQ(周期->历史().size(), 51u);
    EXPECT_EQ(数据源.查询调用数, 1);
}

TEST_F(周期夹具, AtStartBadRowsAreLeftOutAndABadNewestDrawIsNotShown) {
    置服务至(60);
    数据源.最新开奖[3] = "<b>7</b>,8,9";
    数据源.历史表[1][3] = "7,8,9";
    数据源.历史表[4][4] = "-3";
    bool 完成 = false;
    周期->首次取数([&](bool 有历史) { 完成 = 有历史; });
    ASSERT_TRUE(等到([&] { return 完成; }));
    ASSERT_EQ(周期->历史().size(), 50u);
    EXPECT_EQ(周期->历史()[0].序号, 60);
    EXPECT_EQ(周期->历史()[1].序号, 58);
    EXPECT_EQ(周期->历史()[3].序号, 55);
    EXPECT_EQ(周期->历史()[47].序号, 11);
    EXPECT_EQ(周期->历史()[48], 开奖记录{});
    EXPECT_EQ(显示.当前, "当前期号:");
    EXPECT_TRUE(显示.连接状态.starts_with("服务应答无效 · 最后更新 ")) << 显示.连接状态;
}

// A service that keeps sending the previous draw: past five minutes the draw is told as late, by
// the whole minutes waited, until the next draw comes and the countdown is back.
TEST_F(周期夹具, ADrawMoreThanFiveMinutesLateIsToldAsLateUntilItComes) {
    bool 完成 = false;
    周期->首次取数([&](bool 有历史) { 完成 = 有历史; });
    ASSERT_TRUE(等到([&] { return 完成; }));
    const std::int64_t 下期 = 周期->开奖时钟().下期开奖秒();
    const struct {
        int 已过秒;
        const char* 文本;
    } 例表[] = {
        {0, "00：00"},
        {1, "正在开奖……"},
        {300, "正在开奖……"},
        {301, "开奖延迟 · 已等 5 分钟"},
        {419, "开奖延迟 · 已等 6 分钟"},
    };
    for (const auto& e : 例表) {
        时钟.现在 = 下期 + e.已过秒;
        for (int i = 0; i < 3; ++i) {
            周期->节拍();
        }
        执行器.全部执行();
        EXPECT_EQ(显示.开奖时间, e.文本) << e.已过秒;
        EXPECT_EQ(周期->开奖时间文本(), e.文本) << e.已过秒;
    }
    EXPECT_EQ(显示.连接状态, "") << "the service answered all along";
    置服务至(61);
    一次轮询();
    ASSERT_EQ(最新序号(), 61);
    for (int i = 0; i < 3; ++i) {
        周期->节拍();
    }
    EXPECT_EQ(显示.开奖时间, "02：51");
}
