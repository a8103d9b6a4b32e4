// The desktop program driven through its real windows on a display, against k3-draw-service.
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "app/splash.h"
#include "engine/plan_loader.h"
#include "platform/path_text.h"
#include "program/main_display.h"
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"
#include "text/gbk.h"

using namespace k3;
using namespace k3::gui;

namespace {

// Draws every 4 seconds, so that a test sees the countdown run out and a new draw arrive.
class 程序夹具 : public 四秒服务夹具 {
protected:
    // The tests share one service process, so a fault set by the test before would still be in
    // force without this reset.
    void SetUp() override { ASSERT_TRUE(控制("/reset")); }

    // A control request on a connection of its own, closed at once: a kept-alive connection
    // would hold the service up when it is asked to stop.
    static bool 控制(const std::string& 路径, const std::string& 正文 = "") {
        const auto 平台 = 新建系统HTTP平台();
        const auto 连接 = 平台->新建连接({});
        HTTP请求 请求;
        请求.方法 = "POST";
        请求.地址 = "http://127.0.0.1:" + std::to_string(服务->控制端口) + 路径;
        请求.头 = {{"Content-Type", "text/plain"}, {"Connection", "close"}};
        请求.正文 = 正文;
        const HTTP应答 应答 = 连接->执行(请求);
        // Both are needed: an answer with an error status still counts as a completed exchange,
        // and the fault or reset would then not be in place.
        return 应答.成功 && 应答.状态 == 200;
    }

    // Builds the program but does not call 创建, so that a test can first put a settings file in its
    // folder or change the version data.
    std::unique_ptr<程序实例> 新程序() {
        return std::make_unique<程序实例>(服务->主地址(), 服务->备用地址());
    }
    // Start-up to the filled window, as the entry does it.
    std::unique_ptr<程序实例> 已启动程序() {
        // The checks here are EXPECT, not ASSERT: a fatal check returns without a value, which a
        // function with a result cannot do.
        auto 程序 = 新程序();
        EXPECT_TRUE(程序->创建());
        EXPECT_TRUE(程序->首次激活());
        return 程序;
    }

    static std::string 文本(const QString& q) { return q.toStdString(); }

    // What a fresh engine renders for `玩法` over the program's history: the plan box must
    // always equal it, however the program got there.
    static std::string 重新计算(const 程序实例& 程序, const std::string& 计划员, int 期数,
                                const std::vector<std::string>& 玩法表) {
        const auto 重算 = 重算历史(程序, 计划员, 期数);
        const auto& 引擎 = 重算->引擎;
        std::string 结果;
        for (const auto& 玩法 : 玩法表) {
            结果 += 引擎.取计划文本(玩法) + "\r\n\r\n";
        }
        return 结果;
    }
    static std::string 计划框(const 程序实例& 程序) {
        // The box shows CR LF as line breaks; compare in the engine's form.
        std::string s = 文本(控件<QPlainTextEdit>(*程序.窗口, "编辑框_计划")->toPlainText());
        std::string 结果;
        for (char c : s) {
            if (c == '\n') {
                结果 += "\r\n";
            } else {
                结果 += c;
            }
        }
        return 结果;
    }
    static QPushButton* 公式按钮(程序实例& 程序, const char* 名) {
        return 程序.上下文->公式矩阵()->取按钮_文本(名);
    }
};

} // namespace

TEST_F(程序夹具, StartUpFillsTheWindow) {
    auto 程序 = 已启动程序();
    auto& 窗口 = *程序->窗口;
    EXPECT_TRUE(程序->消息框->记录.empty());
    EXPECT_TRUE(程序->上下文->已启动());
    EXPECT_EQ(程序->上下文->启动窗口()->窗口(), nullptr);
    EXPECT_TRUE(窗口.isVisible());
    EXPECT_EQ(窗口.size(), QSize(1000, 696));
    EXPECT_TRUE(窗口.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(文本(窗口.windowTitle()), "宸衡安徽快3全能版");
    EXPECT_EQ(文本(控件<QLabel>(窗口, "透明标签_窗口标题")->text()), "宸衡安徽快3全能版");

    const auto& 当前 = 程序->上下文->刷新周期()->当前开奖状态().最新开奖;
    ASSERT_EQ(当前.期号.size(), 3u);
    EXPECT_EQ(文本(控件<QLabel>(窗口, "透明标签_当前期号")->text()), "当前期号:" + 当前.期号);
    EXPECT_EQ(文本(控件<QLabel>(窗口, "透明标签_开奖1")->text()), 当前.开奖号.substr(0, 1));
    EXPECT_EQ(文本(控件<QLabel>(窗口, "透明标签_开奖3")->text()), 当前.开奖号.substr(2, 1));
    EXPECT_EQ(文本(控件<QLabel>(窗口, "透明标签_开奖5")->text()), 当前.开奖号.substr(4, 1));

    ASSERT_EQ(程序->上下文->刷新周期()->历史().size(), 50u);
    ASSERT_EQ(控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItemCount(), 50);
    EXPECT_EQ(文本(控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItem(0)->text(0)),
              程序->上下文->刷新周期()->历史()[0].期号);
    EXPECT_EQ(文本(控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItem(49)->text(1)),
              程序->上下文->刷新周期()->历史()[49].开奖号);

    // Every planner button lies inside its canvas; the first is the active one.
    const auto 计划员 = 程序->上下文->计划员矩阵()->取所有按钮();
    ASSERT_EQ(计划员.size(), 1u);
    ASSERT_EQ(计划员[0].size(), 8u);
    for (const auto& b : 计划员[0]) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(控件<QWidget>(窗口, "画板3")->rect().contains(b->geometry()))
            << 文本(b->text());
    }
    EXPECT_TRUE(计划员[0][0]->isChecked());
    EXPECT_EQ(程序->上下文->计划引擎()->计划员(), "红马计划");
    // Four rows of formula buttons end at 131: the canvas is 139 high and needs no scroll bar.
    EXPECT_EQ(控件<QWidget>(窗口, "画板1")->height(), 139);
    EXPECT_FALSE(控件<QScrollBar>(窗口, "多功能条_计划")->isVisible());
    EXPECT_EQ(文本(控件<QComboBox>(窗口, "组合框_公式期数")->currentText()), "3");
    EXPECT_TRUE(控件<QPlainTextEdit>(窗口, "编辑框_计划")->toPlainText().isEmpty());
    // The advert page comes on a thread of its own and never holds the draws up, so it may still
    // be on its way when the draws are shown.
    EXPECT_TRUE(等到(
        [&] { return !控件<QTextBrowser>(窗口, "超文本浏览框1")->toPlainText().isEmpty(); }, 5000));
    EXPECT_TRUE(控件<QTimer>(窗口, "时钟_剩余开奖时间")->isActive());
    EXPECT_EQ(控件<QTimer>(窗口, "时钟_剩余开奖时间")->interval(), 100);
}

TEST_F(程序夹具, CountdownRunsOutAndTheNextDrawArrives) {
    auto 程序 = 已启动程序();
    auto& 窗口 = *程序->窗口;
    QTest::mouseClick(公式按钮(*程序, "和值大小"), Qt::LeftButton);
    ASSERT_FALSE(计划框(*程序).empty());

    // A slow start (under Wine, on a busy machine) may outlast a whole draw interval: the test
    // follows the countdown from wherever it finds it, and counts on the next draw after that.
    const QRegularExpression 倒计时("^\\d\\d：\\d\\d$");
    const auto 倒计时中 = [&] {
        return 倒计时.match(控件<QLabel>(窗口, "透明标签_开奖时间")->text()).hasMatch();
    };
    ASSERT_TRUE(等到(倒计时中, 20000)) << 文本(控件<QLabel>(窗口, "透明标签_开奖时间")->text());
    // The service's times read in its own zone: the next draw is never more than one interval
    // (4 s) away, whatever zone this process is in.
    const QString 剩余 = 控件<QLabel>(窗口, "透明标签_开奖时间")->text();
    EXPECT_TRUE(剩余.startsWith("00：") && 剩余.mid(3).toInt() <= 4) << 文本(剩余);
    const std::string 原期号 = 程序->上下文->刷新周期()->当前开奖状态().最新开奖.期号;
    const std::size_t 原条数 = 程序->上下文->刷新周期()->历史().size();
    EXPECT_TRUE(等到(
        [&] { return 控件<QLabel>(窗口, "透明标签_开奖时间")->text() == "正在开奖……"; }, 8000));
    ASSERT_TRUE(等到([&] { return 程序->上下文->刷新周期()->历史().size() == 原条数 + 1; }, 20000));

    const auto& 新 = 程序->上下文->刷新周期()->历史()[0];
    EXPECT_NE(新.期号, 原期号);
    EXPECT_EQ(程序->上下文->刷新周期()->当前开奖状态().最新开奖, 新);
    EXPECT_EQ(文本(控件<QLabel>(窗口, "透明标签_当前期号")->text()), "当前期号:" + 新.期号);
    EXPECT_EQ(控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItemCount(),
              static_cast<int>(原条数 + 1));
    EXPECT_EQ(文本(控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItem(0)->text(0)),
              新.期号);
    EXPECT_EQ(文本(控件<QTreeWidget>(窗口, "超级列表框_历史开奖")->topLevelItem(0)->text(1)),
              新.开奖号);
    // The plans took the draw in: the plan judged it, and the box equals a full replay of the
    // grown history.
    const auto& 计划表 = 程序->上下文->计划引擎()->计划表();
    const int 序 = 程序->上下文->计划引擎()->查找计划("和值大小");
    ASSERT_GT(序, 0);
    const auto& 周期表 = 计划表[static_cast<std::size_t>(序 - 1)].周期表;
    ASSERT_FALSE(周期表.empty());
    const bool 已核对 =
        std::any_of(周期表.rbegin(), 周期表.rbegin() + std::min<std::size_t>(2, 周期表.size()),
                    [&](const 周期记录& 周期) { return 周期.核对期() == 新.期号; });
    EXPECT_TRUE(已核对);
    EXPECT_EQ(计划框(*程序), 重新计算(*程序, "红马计划", 3, {"和值大小"}));
    EXPECT_TRUE(等到(倒计时中, 3000));
}

TEST_F(程序夹具, PlannerSwitchingReachesEveryPlanner) {
    auto 程序 = 已启动程序();
    QTest::mouseClick(公式按钮(*程序, "独胆定1码"), Qt::LeftButton);
    const auto 计划员 = 程序->上下文->计划员矩阵()->取所有按钮()[0];
    for (int i : {5, 6, 7, 1}) {
        QTest::mouseClick(计划员[static_cast<std::size_t>(i)], Qt::LeftButton);
        const std::string 名 = 文本(计划员[static_cast<std::size_t>(i)]->text());
        for (int j = 0; j < 8; ++j) {
            EXPECT_EQ(计划员[static_cast<std::size_t>(j)]->isChecked(), j == i) << 名;
        }
        EXPECT_EQ(程序->上下文->计划引擎()->计划员(), 名);
        EXPECT_EQ(计划框(*程序), 重新计算(*程序, 名, 3, {"独胆定1码"})) << 名;
    }
    // Clicking the active planner keeps it active and changes nothing.
    const std::string 之前 = 计划框(*程序);
    QTest::mouseClick(计划员[1], Qt::LeftButton);
    EXPECT_TRUE(计划员[1]->isChecked());
    EXPECT_EQ(计划框(*程序), 之前);
}

TEST_F(程序夹具, PlaysSwitchOnAndOff) {
    auto 程序 = 已启动程序();
    QTest::mouseClick(公式按钮(*程序, "和值大小"), Qt::LeftButton);
    QTest::mouseClick(公式按钮(*程序, "二同号复选"), Qt::LeftButton);
    EXPECT_EQ(计划框(*程序), 重新计算(*程序, "红马计划", 3, {"和值大小", "二同号复选"}));
    QTest::mouseClick(公式按钮(*程序, "和值大小"), Qt::LeftButton);
    // A second click on a checked button switches its play off, and the plan of the other one must
    // stay as it was.
    EXPECT_FALSE(公式按钮(*程序, "和值大小")->isChecked());
    EXPECT_EQ(计划框(*程序), 重新计算(*程序, "红马计划", 3, {"二同号复选"}));
    QTest::mouseClick(公式按钮(*程序, "二同号复选"), Qt::LeftButton);
    EXPECT_TRUE(控件<QPlainTextEdit>(*程序->窗口, "编辑框_计划")->toPlainText().isEmpty());
}

TEST_F(程序夹具, SwitchAppliesAndStoresThePeriodCount) {
    auto 程序 = 已启动程序();
    auto& 窗口 = *程序->窗口;
    QTest::mouseClick(公式按钮(*程序, "个位定3码"), Qt::LeftButton);
    // Index 0 is the entry for 1 period. Its value reaches the plans and the settings file through
    // the click on the switch button that follows.
    控件<QComboBox>(窗口, "组合框_公式期数")->setCurrentIndex(0);
    QTest::mouseClick(控件<QPushButton>(窗口, "超级按钮_切换"), Qt::LeftButton);
    EXPECT_EQ(计划框(*程序), 重新计算(*程序, "红马计划", 1, {"个位定3码"}));
    // Shows that the period count matters for this play; if both counts gave the same text, the
    // line before would prove nothing.
    EXPECT_NE(计划框(*程序), 重新计算(*程序, "红马计划", 3, {"个位定3码"}));

    std::ifstream 文件(程序->目录 / 文本路径("配置.ini"), std::ios::binary);
    const std::string 内容{std::istreambuf_iterator<char>(文件), {}};
    // The file is stored in GBK and read in binary, so the comparison covers the exact line ends,
    // the order of the keys and that nothing else is written.
    EXPECT_EQ(转UTF8(内容), "[宸衡安徽快3全能版]\r\n公式期数=1\r\n计划员=红马计划\r\n"
                            "已选玩法=个位定3码\r\n");

    // The next start reads it back.
    auto 再次 = 新程序();
    // Each program has a folder of its own, so the file has to be carried over, and before 创建,
    // which reads it. The second program is destroyed first, which puts the working directory back
    // to the first one's folder before that folder is removed.
    std::filesystem::copy_file(程序->目录 / 文本路径("配置.ini"),
                               再次->目录 / 文本路径("配置.ini"));
    ASSERT_TRUE(再次->创建());
    EXPECT_EQ(文本(控件<QComboBox>(*再次->窗口, "组合框_公式期数")->currentText()), "1");
}

TEST_F(程序夹具, AStoredPeriodCountOutsideTheListFallsBackToThree) {
    auto 程序 = 新程序();
    // The unnamed stream is closed at the end of the statement, so the file is complete on disk
    // when 创建 reads it.
    std::ofstream(程序->目录 / 文本路径("配置.ini"), std::ios::binary)
        << 转GBK("[宸衡安徽快3全能版]\r\n公式期数=7\r\n");
    ASSERT_TRUE(程序->创建());
    EXPECT_EQ(文本(控件<QComboBox>(*程序->窗口, "组合框_公式期数")->currentText()), "3");
}

TEST_F(程序夹具, ThePlannerAndThePlaysSurviveARestart) {
    std::string 设置;
    {
        auto 程序 = 已启动程序();
        QTest::mouseClick(程序->上下文->计划员矩阵()->取按钮_文本("蓝爵计划"), Qt::LeftButton);
        QTest::mouseClick(公式按钮(*程序, "二同号复选"), Qt::LeftButton);
        QTest::mouseClick(公式按钮(*程序, "和值大小"), Qt::LeftButton);
        QTest::mouseClick(公式按钮(*程序, "独胆定1码"), Qt::LeftButton);
        QTest::mouseClick(公式按钮(*程序, "二同号复选"), Qt::LeftButton);
        // Read before the program ends: a program killed or crashed keeps the choice too.
        std::ifstream 文件(程序->目录 / 文本路径("配置.ini"), std::ios::binary);
        设置.assign(std::istreambuf_iterator<char>(文件), {});
        QTest::mouseClick(控件<QPushButton>(*程序->窗口, "图形按钮1"), Qt::LeftButton);
        ASSERT_TRUE(程序->上下文->已请求结束());
    }
    EXPECT_NE(转UTF8(设置).find("计划员=蓝爵计划\r\n已选玩法=和值大小,独胆定1码\r\n"),
              std::string::npos)
        << 转UTF8(设置);

    auto 再次 = 新程序();
    std::ofstream(再次->目录 / 文本路径("配置.ini"), std::ios::binary) << 设置;
    ASSERT_TRUE(再次->创建());
    ASSERT_TRUE(再次->首次激活());
    const auto 计划员 = 再次->上下文->计划员矩阵()->取所有按钮();
    for (const auto& b : 计划员[0]) {
        EXPECT_EQ(b->isChecked(), b->text() == "蓝爵计划") << 文本(b->text());
    }
    EXPECT_EQ(再次->上下文->计划引擎()->计划员(), "蓝爵计划");
    for (const auto& 行 : 再次->上下文->公式矩阵()->取所有按钮()) {
        for (const auto& b : 行) {
            EXPECT_EQ(b->isChecked(), b->text() == "和值大小" || b->text() == "独胆定1码")
                << 文本(b->text());
        }
    }
    EXPECT_EQ(计划框(*再次), 重新计算(*再次, "蓝爵计划", 3, {"和值大小", "独胆定1码"}));
    // Switching a restored play off works as for one the user clicked on.
    QTest::mouseClick(公式按钮(*再次, "和值大小"), Qt::LeftButton);
    EXPECT_EQ(计划框(*再次), 重新计算(*再次, "蓝爵计划", 3, {"独胆定1码"}));
}

TEST_F(程序夹具, AStoredChoiceTheProgramNoLongerOffersIsLeftOut) {
    auto 程序 = 新程序();
    std::ofstream(程序->目录 / 文本路径("配置.ini"), std::ios::binary) << 转GBK(
        "[宸衡安徽快3全能版]\r\n计划员=旧计划\r\n已选玩法=,旧玩法,,和值单双，和值单双 ,\r\n");
    ASSERT_TRUE(程序->创建());
    ASSERT_TRUE(程序->首次激活());
    EXPECT_TRUE(程序->上下文->计划员矩阵()->取所有按钮()[0][0]->isChecked());
    EXPECT_EQ(程序->上下文->计划引擎()->计划员(), "红马计划");
    EXPECT_EQ(程序->上下文->刷新周期()->计划板().已选玩法(), std::vector<std::string>{"和值单双"});
    EXPECT_TRUE(公式按钮(*程序, "和值单双")->isChecked());
    EXPECT_EQ(计划框(*程序), 重新计算(*程序, "红马计划", 3, {"和值单双"}));
    EXPECT_TRUE(程序->消息框->记录.empty());
}

TEST_F(程序夹具, CopyPutsThePlanTextOnTheClipboardAndTheBoxTakesNoTyping) {
    auto 程序 = 已启动程序();
    auto& 窗口 = *程序->窗口;
    QTest::mouseClick(公式按钮(*程序, "和值单双"), Qt::LeftButton);
    const QString 全文 = 控件<QPlainTextEdit>(窗口, "编辑框_计划")->toPlainText();
    // Emptied first, so that text left by an earlier test cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(控件<QPushButton>(窗口, "超级按钮_复制"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), 全文);
    EXPECT_EQ(QToolTip::text(), "已复制到剪辑版");

    // Key events go to the box as to a focused one; the window is activated first because focus
    // inside an inactive window does not take effect.
    窗口.activateWindow();
    控件<QPlainTextEdit>(窗口, "编辑框_计划")->setFocus();
    控件<QPlainTextEdit>(窗口, "编辑框_计划")->selectAll();
    QApplication::clipboard()->clear();
    // Cutting in a read-only box must act as a copy: the clipboard gets the text and the box keeps
    // it.
    QTest::keyClick(控件<QPlainTextEdit>(窗口, "编辑框_计划"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), 全文);
    // Everything is still selected, so a box that took typing would lose the whole plan to these
    // letters.
    QTest::keyClicks(控件<QPlainTextEdit>(窗口, "编辑框_计划"), "abc");
    QTest::keyClick(控件<QPlainTextEdit>(窗口, "编辑框_计划"), Qt::Key_Backspace);
    QTest::keyClick(控件<QPlainTextEdit>(窗口, "编辑框_计划"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(控件<QPlainTextEdit>(窗口, "编辑框_计划")->toPlainText(), 全文);
}

TEST_F(程序夹具, AfterStartUpAdvertLinksGoToTheBrowserOnly) {
    auto 程序 = 已启动程序();
    auto& 浏览框 = *控件<QTextBrowser>(*程序->窗口, "超文本浏览框1");
    const QString 页面 = 浏览框.toHtml();
    // The signal is emitted directly, which spares the test finding the link on the page. The web
    // address is opened, the file address refused, and neither may change the box.
    emit 浏览框.anchorClicked(QUrl("http://127.0.0.1:9/offer?a=1"));
    emit 浏览框.anchorClicked(QUrl("file:///etc/passwd"));
    EXPECT_EQ(程序->浏览器->已打开, std::vector<std::string>{"http://127.0.0.1:9/offer?a=1"});
    EXPECT_EQ(程序->浏览器->拒绝, std::vector<std::string>{"file:///etc/passwd"});
    EXPECT_EQ(浏览框.toHtml(), 页面);
}

TEST_F(程序夹具, BothInitialisationAddressesFailing) {
    程序实例 程序("http://127.0.0.1:9/appinit.php", "http://127.0.0.1:9/");
    EXPECT_FALSE(程序.创建());
    ASSERT_EQ(程序.消息框->记录.size(), 1u);
    EXPECT_TRUE(程序.消息框->记录[0].文本.starts_with("初始化连接服务器失败！："))
        << 程序.消息框->记录[0].文本;
    EXPECT_EQ(程序.上下文->启动窗口()->窗口(), nullptr);
    EXPECT_FALSE(程序.窗口->isVisible());
}

TEST_F(程序夹具, PrimaryFailingAndFallbackWorkingGoesOnSilently) {
    ASSERT_TRUE(控制("/fault", "fail-init=10"));
    auto 程序 = 已启动程序();
    EXPECT_TRUE(程序->消息框->记录.empty());
    EXPECT_EQ(程序->上下文->刷新周期()->历史().size(), 50u);
}

TEST_F(程序夹具, HistoryFetchFailing) {
    ASSERT_TRUE(控制("/fault", "non-json:select_draw"));
    auto 程序 = 新程序();
    ASSERT_TRUE(程序->创建());
    EXPECT_FALSE(程序->首次激活());
    const auto 消息 = 程序->消息框->文本表();
    ASSERT_EQ(消息.size(), 2u);
    EXPECT_TRUE(消息[0].starts_with("查询最近开奖数据失败！获取最新开奖数据失败!")) << 消息[0];
    EXPECT_EQ(消息[1], "获取网络开奖数据失败！");
    EXPECT_FALSE(程序->上下文->已启动());
    EXPECT_FALSE(控件<QTimer>(*程序->窗口, "时钟_剩余开奖时间")->isActive());
}

TEST_F(程序夹具, FewerRowsLeaveEmptyRecordsAtTheBottom) {
    ASSERT_TRUE(控制("/fault", "few-rows=30"));
    auto 程序 = 已启动程序();
    ASSERT_EQ(程序->上下文->刷新周期()->历史().size(), 50u);
    EXPECT_EQ(程序->上下文->刷新周期()->历史()[49], 开奖记录{});
    EXPECT_EQ(控件<QTreeWidget>(*程序->窗口, "超级列表框_历史开奖")->topLevelItem(49)->text(0), "");
    EXPECT_FALSE(
        控件<QTreeWidget>(*程序->窗口, "超级列表框_历史开奖")->topLevelItem(29)->text(0).isEmpty());
}

TEST_F(程序夹具, ClosingTheSplashEndsStartUp) {
    ASSERT_TRUE(控制("/fault", "fail-init=3"));
    auto 程序 = 新程序();
    // Closed by the user while the first attempts fail and window events get through.
    QTimer::singleShot(0, [&] {
        if (auto* 启动窗口 = 程序->上下文->启动窗口()->窗口()) {
            启动窗口->close();
        }
    });
    EXPECT_FALSE(程序->创建());
    EXPECT_TRUE(程序->上下文->已请求结束());
    EXPECT_TRUE(程序->消息框->记录.empty());
    EXPECT_FALSE(程序->窗口->isVisible());
}

TEST_F(程序夹具, GarbageFromTheServiceAtStartUpEndsCleanlyWithTheClientsMessage) {
    for (const char* 故障 : {"non-json:init", "empty-body:init", "bad-hex:init"}) {
        ASSERT_TRUE(控制("/reset"));
        ASSERT_TRUE(控制("/fault", 故障));
        auto 程序 = 新程序();
        EXPECT_FALSE(程序->创建()) << 故障;
        ASSERT_EQ(程序->消息框->记录.size(), 1u) << 故障;
        EXPECT_TRUE(程序->消息框->记录[0].文本.starts_with("初始化连接服务器失败！：")) << 故障;
        EXPECT_EQ(程序->上下文->启动窗口()->窗口(), nullptr);
    }
}

TEST_F(程序夹具, FailedPollsWhileRunningRecoverWhenTheServiceComesBack) {
    auto 程序 = 已启动程序();
    // The newest serial tells a new draw: after an outage that missed a draw, the program fetches
    // the draw table again, which holds 50 draws like a fresh start.
    const auto 最新序号 = [&] { return 程序->上下文->刷新周期()->历史().front().序号; };
    const std::int32_t 之前 = 最新序号();
    ASSERT_TRUE(控制("/fault", "empty-body"));
    ASSERT_TRUE(控制("/fault", "newphase-fail"));
    EXPECT_TRUE(
        等到([&] { return 控件<QLabel>(*程序->窗口, "透明标签_开奖时间")->text() == "正在开奖……"; },
             8000));
    EXPECT_FALSE(等到([&] { return 最新序号() > 之前; }, 7000));
    EXPECT_TRUE(程序->消息框->记录.empty());
    ASSERT_TRUE(控制("/reset"));
    EXPECT_TRUE(等到([&] { return 最新序号() > 之前; }, 15000));
    EXPECT_EQ(控件<QTreeWidget>(*程序->窗口, "超级列表框_历史开奖")->topLevelItemCount(),
              static_cast<int>(程序->上下文->刷新周期()->历史().size()));
}

TEST_F(程序夹具, DisplayAndSplashDetails) {
    auto 程序 = 新程序();
    ASSERT_TRUE(程序->创建());
    auto& 窗口 = *程序->窗口;
    // Missing or non-digit characters of 开奖号 show as 0.
    程序->窗口->置当前开奖("当前期号:007", "5,x");
    EXPECT_EQ(控件<QLabel>(窗口, "透明标签_当前期号")->text(), "当前期号:007");
    EXPECT_EQ(控件<QLabel>(窗口, "透明标签_开奖1")->text(), "5");
    EXPECT_EQ(控件<QLabel>(窗口, "透明标签_开奖3")->text(), "0");
    EXPECT_EQ(控件<QLabel>(窗口, "透明标签_开奖5")->text(), "0");

    auto& 启动窗口 = *程序->上下文->启动窗口();
    EXPECT_TRUE(启动窗口.显示("正在获取数据……"));
    EXPECT_FALSE(启动窗口.显示("别的"));
    EXPECT_EQ(启动窗口.窗口()->标签1->text(), "正在获取数据……");
    EXPECT_EQ(启动窗口.窗口()->size(), QSize(300, 184));
    EXPECT_TRUE(启动窗口.关闭());
    EXPECT_FALSE(启动窗口.关闭());

    // Before start-up has ended, a link opens in the advert box itself, not in the browser.
    控件<QTextBrowser>(窗口, "超文本浏览框1")->setHtml("<a href='x'>x</a>");
    emit 控件<QTextBrowser>(窗口, "超文本浏览框1")
        ->anchorClicked(QUrl(QString::fromStdString(服务->主地址())));
    EXPECT_TRUE(程序->浏览器->已打开.empty());
    // The page is fetched on the service thread and shows when it is in.
    等到([&] { return 控件<QTextBrowser>(窗口, "超文本浏览框1")->property("地址").isValid(); },
         5000);
    EXPECT_EQ(控件<QTextBrowser>(窗口, "超文本浏览框1")->property("地址").toString().toStdString(),
              服务->主地址());
}

TEST_F(程序夹具, ClosingTheMainWindowEndsTheProgram) {
    auto 程序 = 已启动程序();
    QTest::mouseClick(控件<QPushButton>(*程序->窗口, "图形按钮1"), Qt::LeftButton);
    EXPECT_TRUE(程序->上下文->已请求结束());
    // The countdown must stop at once, not only when the window is destroyed, or it would go on
    // ticking in a program that is ending.
    EXPECT_FALSE(控件<QTimer>(*程序->窗口, "时钟_剩余开奖时间")->isActive());
}

TEST_F(程序夹具, ALongPlayListScrollsWithTheBarAndTheWheel) {
    auto 程序 = 新程序();
    std::string 玩法列表;
    for (int 行 = 0; 行 < 8; ++行) {
        玩法列表 += (行 ? "\r\n" : "") + std::string("和值大小 和值单双");
    }
    版本信息 版本 = 程序->上下文->版本();
    版本.玩法列表 = 玩法列表;
    程序->上下文->置版本(std::move(版本));
    ASSERT_TRUE(程序->创建());
    auto& 窗口 = *程序->窗口;
    // Eight rows end at 4 + 8 * 32 - 1 = 259; the canvas is 267 high in a 198-high viewport.
    EXPECT_EQ(控件<QWidget>(窗口, "画板1")->height(), 267);
    EXPECT_FALSE(控件<QScrollBar>(窗口, "多功能条_计划")->isHidden());
    EXPECT_EQ(控件<QScrollBar>(窗口, "多功能条_计划")->maximum(), 69);
    EXPECT_EQ(控件<QScrollBar>(窗口, "多功能条_计划")->value(), 0);

    const auto 滚动 = [&](QWidget* 对象, int 格数) {
        QWheelEvent 事件(QPointF(5, 5), 对象->mapToGlobal(QPointF(5, 5)), QPoint(),
                         QPoint(0, 120 * 格数), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                         false);
        QApplication::sendEvent(对象, &事件);
    };
    滚动(程序->上下文->公式矩阵()->取所有按钮()[0][0], -2); // towards the user: down
    EXPECT_EQ(控件<QScrollBar>(窗口, "多功能条_计划")->value(), 30);
    EXPECT_EQ(控件<QWidget>(窗口, "画板1")->y(), -30);
    滚动(控件<QWidget>(窗口, "画板1"), -10);
    EXPECT_EQ(控件<QScrollBar>(窗口, "多功能条_计划")->value(), 69);
    滚动(控件<QWidget>(窗口, "画板1"), 1);
    EXPECT_EQ(控件<QWidget>(窗口, "画板1")->y(), -54);
}
