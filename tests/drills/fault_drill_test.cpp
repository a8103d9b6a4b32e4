// Fault drills with the shipped settings: the program keeps counting down and polling while its
// service stops, answers too slowly or misbehaves in each of its ways, stays responsive and closes
// at once while it waits, and holds exactly the draws a fresh start would once the service is
// sound.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <thread>

#include "app/main_window.h"
#include "app/splash.h"
#include "service/draw_history.h"
#include "service/draw_service.h"
#include "service/settings.h"
#include "tests/drills/heartbeat.h"
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"
#include "text/numbers.h"

using namespace k3;
using namespace k3::gui;

namespace {

constexpr int 间隔秒 = 4;
constexpr int 积压 = 200;

// Waits for the start of a draw interval, so that a service started now counts its draws from
// the same boundary as the test computes.
std::int64_t 区间开始() {
    using namespace std::chrono;
    for (;;) {
        const auto 毫秒 =
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        if (毫秒 % (间隔秒 * 1000) < 300) {
            return 毫秒 / 1000 / 间隔秒;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
}

class 演练夹具 : public ::testing::Test {
protected:
    void SetUp() override {
        首区间_ = 区间开始();
        std::string 错误;
        ASSERT_TRUE(服务_.启动({"--interval", std::to_string(间隔秒)}, 错误)) << 错误;
        程序_ = std::make_unique<程序实例>(服务_.主地址(), 服务_.备用地址());
        ASSERT_TRUE(程序_->创建());
        ASSERT_TRUE(程序_->首次激活());
        ASSERT_EQ(程序_->上下文->刷新周期()->历史().size(), 50u);
    }
    void TearDown() override {
        程序_.reset();
        服务_.停止();
    }

    // The same service again on the same ports, its schedule going on where it left off, as a
    // service restarted on its machine would.
    bool 重启服务() {
        服务_.停止();
        const std::int64_t 已过 = 区间开始() - 首区间_;
        std::string 错误;
        const bool 成功 = 服务_.启动(
            {"--interval", std::to_string(间隔秒), "--backlog", std::to_string(积压 + 已过),
             "--port", std::to_string(服务_.主端口), "--fallback-port",
             std::to_string(服务_.备用端口), "--control-port", std::to_string(服务_.控制端口)},
            错误);
        EXPECT_TRUE(成功) << 错误;
        return 成功;
    }

    // A newer draw at the top of the history: taken alone, or with the table fetched again
    // after a gap.
    bool 等到新开奖(int 毫秒) {
        const auto& 历史 = 程序_->上下文->刷新周期()->历史();
        const std::int32_t 之前 = 历史.front().序号;
        return 等到([&] { return 历史.front().序号 > 之前; }, 毫秒);
    }

    // Whatever the service did, the program is up, counting down and silent, and every draw it
    // holds is shown, once.
    void 检查完好(const std::string& 场合) {
        SCOPED_TRACE(场合);
        auto& 窗口 = *程序_->窗口;
        EXPECT_TRUE(窗口.isVisible());
        EXPECT_TRUE(控件<QTimer>(窗口, "时钟_剩余开奖时间")->isActive());
        EXPECT_FALSE(程序_->上下文->已请求结束());
        EXPECT_TRUE(程序_->消息框->记录.empty()) << 程序_->消息框->记录.front().文本;
        const auto& 历史 = 程序_->上下文->刷新周期()->历史();
        ASSERT_EQ(控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItemCount(),
                  static_cast<int>(历史.size()));
        std::set<std::string> 见过;
        for (std::size_t i = 0; i < 历史.size(); ++i) {
            const auto* 行 =
                控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItem(static_cast<int>(i));
            EXPECT_EQ(行->text(0).toStdString(), 历史[i].期号);
            EXPECT_EQ(行->text(1).toStdString(), 历史[i].开奖号);
            EXPECT_TRUE(见过.insert(历史[i].期号前缀 + 历史[i].期号).second)
                << "twice: " << 历史[i].期号;
        }
        EXPECT_EQ(程序_->上下文->刷新周期()->当前开奖状态().最新开奖, 历史.front());
    }

    // Every draw the program holds is the one the service made for that issue; asked with the
    // faults off, through a client of its own.
    void 检查开奖真实() {
        const auto 真实 = 服务的开奖();
        for (const auto& 记录 : 程序_->上下文->刷新周期()->历史()) {
            const std::string 键 = 记录.期号前缀 + 记录.期号;
            const auto 它 = 真实.find(键);
            ASSERT_NE(它, 真实.end()) << 键;
            EXPECT_EQ(记录.开奖号, 它->second) << 键;
        }
    }

    // The service's own draws, issue to numbers, through a client of its own.
    std::map<std::string, std::string> 服务的开奖() {
        std::string 错误;
        服务设置 设置;
        EXPECT_TRUE(读服务设置(设置, 错误)) << 错误;
        const auto 平台 = 新建系统HTTP平台();
        类_开奖服务 客户(std::make_shared<JSON设施>(), *平台, 设置);
        std::map<std::string, std::string> 表;
        开奖历史 历史;
        if (!按设置连接(客户, 设置, 到整数(程序_->上下文->版本().软件编号)) ||
            !取服务开奖历史(客户, 积压, 历史)) {
            ADD_FAILURE() << 客户.取错误();
            return 表;
        }
        for (const auto& 记录 : 历史) {
            表[记录.期号前缀 + 记录.期号] = 记录.开奖号;
        }
        return 表;
    }

    服务进程 服务_;
    std::unique_ptr<程序实例> 程序_;
    std::int64_t 首区间_ = 0;
};

} // namespace

TEST_F(演练夹具, ServiceStoppedAndRestartedWhileCountingDown) {
    ASSERT_TRUE(等到新开奖(20000));
    const long 期号请求 = 服务_.次数("newphase");
    服务_.停止();
    // Down through the time of at least two draws and the polls for them.
    EXPECT_TRUE(等到(
        [&] { return 控件<QLabel>(*程序_->窗口, "透明标签_开奖时间")->text() == "正在开奖……"; },
        10000));
    const std::size_t 停时 = 程序_->上下文->刷新周期()->历史().size();
    EXPECT_FALSE(等到([&] { return 程序_->上下文->刷新周期()->历史().size() > 停时; }, 9000));
    EXPECT_GT(期号请求, 0);
    // Two failed polls in a row: the draw area says since when nothing came.
    auto* 连接状态 = 控件<QLabel>(*程序_->窗口, "透明标签_连接状态");
    const QRegularExpression 中断("^连接中断 · 最后更新 \\d\\d:\\d\\d:\\d\\d$");
    EXPECT_TRUE(等到([&] { return 连接状态->isVisible(); }, 15000));
    EXPECT_TRUE(中断.match(连接状态->text()).hasMatch()) << 连接状态->text().toStdString();
    ASSERT_TRUE(重启服务());
    EXPECT_TRUE(等到新开奖(20000));
    EXPECT_FALSE(连接状态->isVisible());
    检查完好("after the restart");
    检查开奖真实();
}

TEST_F(演练夹具, ASlowServiceHoldsTheWindowNoLongerThanTheTimeOut) {
    ASSERT_TRUE(服务_.控制("/fault", "delay:newestdraw=12000"));
    // A timer that ticks through the whole drill shows the longest the window was held.
    QElapsedTimer 上次;
    qint64 最长 = 0;
    QTimer 节拍;
    QObject::connect(&节拍, &QTimer::timeout, [&] { 最长 = std::max(最长, 上次.restart()); });
    上次.start();
    节拍.start(20);
    const long 之前 = 服务_.次数("newestdraw");
    // The condition is asked between events, so it holds only once the poll has given up.
    ASSERT_TRUE(等到([&] { return 服务_.次数("newestdraw") > 之前; }, 20000));
    等到([] { return false; }, 300);
    EXPECT_LT(最长, 8000) << "the window waited for the slow service, not for the time-out";
    ASSERT_TRUE(服务_.控制("/reset"));
    EXPECT_TRUE(等到新开奖(20000));
    节拍.stop();
    检查完好("after the slow replies");
    检查开奖真实();
}

TEST_F(演练夹具, EveryFaultSwitchWhileRunning) {
    // Each switch with the request it spoils, so that the drill knows when a poll ran into it.
    const struct {
        const char* 故障;
        const char* 计数;
    } 故障表[] = {
        {"non-json:newestdraw", "newestdraw"},
        {"empty-body:newestdraw", "newestdraw"},
        {"bad-hex:newestdraw", "newestdraw"},
        {"errcode-number:newestdraw", "newestdraw"},
        {"status-500:newestdraw", "newestdraw"},
        {"non-json:key", "key"},
        {"empty-body:key", "key"},
        {"bad-hex:key", "key"},
        {"newphase-fail", "newphase"},
        {"repeat-issue", "newestdraw"},
        {"three-fields", "newestdraw"},
    };
    for (const auto& 项 : 故障表) {
        ASSERT_TRUE(服务_.控制("/reset"));
        ASSERT_TRUE(服务_.控制("/fault", 项.故障)) << 项.故障;
        const long 之前 = 服务_.次数(项.计数);
        EXPECT_TRUE(等到([&] { return 服务_.次数(项.计数) > 之前; }, 20000)) << 项.故障;
        检查完好(项.故障);
    }
    ASSERT_TRUE(服务_.控制("/reset"));
    EXPECT_TRUE(等到新开奖(20000));
    检查完好("after every fault");
    检查开奖真实();
}

namespace {

std::string 计划框(程序实例& 程序) {
    return 控件<QPlainTextEdit>(*程序.窗口, "编辑框_计划")->toPlainText().toStdString();
}

} // namespace

TEST_F(演练夹具, ASlowServiceAtDrawTimeLeavesTheWindowFreeAndClosingEndsAtOnce) {
    // Every answer 14 s late, just inside the shipped 15 s request time-out.
    ASSERT_TRUE(服务_.控制("/fault", "delay:any=14000"));
    const long 之前 = 服务_.次数("newphase");
    ASSERT_TRUE(等到([&] { return 服务_.次数("newphase") > 之前; }, 20000));
    心跳 节拍;
    等到([] { return false; }, 1000);
    ASSERT_TRUE(程序_->上下文->刷新周期()->开奖时钟().正在轮询());

    // A play clicked while the poll waits changes the plan box at once.
    const std::string 原文 = 计划框(*程序_);
    QElapsedTimer 点击;
    点击.start();
    QTest::mouseClick(程序_->上下文->公式矩阵()->取按钮_文本("和值大小"), Qt::LeftButton);
    EXPECT_TRUE(等到([&] { return 计划框(*程序_) != 原文; }, 1000));
    EXPECT_LT(点击.elapsed(), 1000);
    EXPECT_LT(节拍.最长(), 1000) << "the window waited for the service";

    // Closed while the poll still waits: the program ends at once and says nothing more.
    QElapsedTimer 关闭;
    关闭.start();
    QTest::mouseClick(控件<QPushButton>(*程序_->窗口, "图形按钮1"), Qt::LeftButton);
    EXPECT_TRUE(程序_->上下文->已请求结束());
    等到([] { return false; }, 200);
    EXPECT_TRUE(程序_->消息框->记录.empty());
    程序_.reset(); // the window, the context and the service thread
    EXPECT_LT(关闭.elapsed(), 1000);
}

TEST_F(演练夹具, GarbageOverTwoDrawsThenRecoveryHoldsWhatAFreshStartHolds) {
    auto& 窗口 = *程序_->窗口;
    控件<QComboBox>(窗口, "组合框_公式期数")->setCurrentIndex(0);
    QTest::mouseClick(控件<QPushButton>(窗口, "超级按钮_切换"), Qt::LeftButton);
    QTest::mouseClick(程序_->上下文->公式矩阵()->取按钮_文本("独胆定1码"), Qt::LeftButton);
    const auto 序号 = [](const 程序实例& 程序) {
        return 程序.上下文->刷新周期()->历史().front().序号;
    };
    const std::int32_t 起 = 序号(*程序_);
    ASSERT_TRUE(服务_.控制("/fault", "non-json:newestdraw"));
    // Two draws go by while every newest-draw reply is garbage.
    EXPECT_FALSE(等到([&] { return 序号(*程序_) != 起; }, 2 * 间隔秒 * 1000 + 1500));
    ASSERT_TRUE(服务_.控制("/reset"));
    ASSERT_TRUE(等到([&] { return 序号(*程序_) >= 起 + 3; }, 20000));

    // Nothing is missing: the history runs without a gap, newest first.
    const auto& 历史 = 程序_->上下文->刷新周期()->历史();
    for (std::size_t i = 0; i < 历史.size(); ++i) {
        EXPECT_EQ(历史[i].序号, 历史.front().序号 - static_cast<std::int32_t>(i)) << i;
    }
    检查完好("after the recovery");

    auto 新 = std::make_unique<程序实例>(服务_.主地址(), 服务_.备用地址());
    std::filesystem::copy_file(程序_->目录 / "配置.ini", 新->目录 / "配置.ini");
    ASSERT_TRUE(新->创建());
    ASSERT_TRUE(新->首次激活());
    // The copied settings switch the play on again, as they would for a user's next start.
    EXPECT_TRUE(新->上下文->公式矩阵()->取按钮_文本("独胆定1码")->isChecked());
    // Both at the same newest draw (one of them may have taken the next one already).
    ASSERT_TRUE(等到([&] { return 序号(*新) == 序号(*程序_); }, 20000));
    const auto& 新历史 = 新->上下文->刷新周期()->历史();
    const std::size_t 数 = std::min(历史.size(), 新历史.size());
    EXPECT_TRUE(
        std::equal(历史.begin(), 历史.begin() + static_cast<std::ptrdiff_t>(数), 新历史.begin()));
    EXPECT_EQ(计划框(*程序_), 计划框(*新));
    新.reset();
}

TEST(启动演练, ClosingTheSplashWhileStartUpHangsEndsAtOnce) {
    服务进程 服务;
    std::string 错误;
    // Both start-up addresses accept the call and do not answer within any time-out.
    ASSERT_TRUE(服务.启动({"--fault", "delay:init=600000"}, 错误)) << 错误;
    auto 程序 = std::make_unique<程序实例>(服务.主地址(), 服务.备用地址());
    QElapsedTimer 关闭;
    QTimer::singleShot(2000, [&] {
        关闭.start();
        if (auto* 启动窗口 = 程序->上下文->启动窗口()->窗口()) {
            启动窗口->close();
        }
    });
    EXPECT_FALSE(程序->创建());
    EXPECT_TRUE(程序->上下文->已请求结束());
    等到([] { return false; }, 200);
    EXPECT_TRUE(程序->消息框->记录.empty());
    EXPECT_EQ(服务.次数("init"), 1);
    程序.reset();
    EXPECT_LT(关闭.elapsed(), 1000);
}
