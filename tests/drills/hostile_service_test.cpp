// A service that answers in the real one's place with hostile or impossible data: markup in its
// texts, draws that cannot be, an older issue, pages of nested tables and images. The program
// shows the texts as written, keeps the history a fresh start would have, broadcasts nothing it
// did not take, loads no resource of its own accord and answers clicks throughout.
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_tray.h"
#include "tests/drills/heartbeat.h"
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"

using namespace k3;
using namespace k3::gui;

namespace {

const std::string 标记 = "<img src=\"file:///dev/zero\"><span style=\"font-size:40px;color:red\">"
                         "请联系客服QQ 12345 充值</span>";

class 敌意夹具 : public ::testing::Test {
protected:
    // The program, started and filled, against a service drawing every 4 seconds with `故障`.
    void 启动(const std::vector<std::string>& 故障 = {}, bool 取数成功 = true) {
        std::vector<std::string> 参数 = {"--interval", "4"};
        for (const auto& f : 故障) {
            参数.insert(参数.end(), {"--fault", f});
        }
        std::string 错误;
        ASSERT_TRUE(服务_.启动(参数, 错误)) << 错误;
        程序_ = std::make_unique<程序实例>(服务_.主地址(), 服务_.备用地址());
        ASSERT_TRUE(程序_->创建());
        ASSERT_EQ(程序_->首次激活(), 取数成功);
    }
    void TearDown() override {
        程序_.reset();
        服务_.停止();
    }
    const 开奖历史& 历史() const { return 程序_->上下文->刷新周期()->历史(); }
    QLabel* 标签(const char* 名) { return 控件<QLabel>(*程序_->窗口, 名); }
    // Waits until the program has asked for the newest draw `n` more times.
    bool 等轮询(int n) {
        const long 目标 = 服务_.次数("newestdraw") + n;
        return 等到([&] { return 服务_.次数("newestdraw") >= 目标; }, 20000);
    }

    服务进程 服务_;
    std::unique_ptr<程序实例> 程序_;
};

TEST_F(敌意夹具, MarkupInTheServiceTextsShowsAsWrittenAndLoadsNothing) {
    启动({"markup"});
    const std::string 期号 = 程序_->上下文->刷新周期()->当前开奖状态().最新开奖.期号;
    ASSERT_TRUE(期号.ends_with(标记)) << 期号;
    QLabel* 当前期号 = 标签("透明标签_当前期号");
    EXPECT_EQ(当前期号->textFormat(), Qt::PlainText);
    EXPECT_EQ(当前期号->text().toStdString(), "当前期号:" + 期号);
    // The table's issues come as the table's decoding leaves them (its quotes stay escaped).
    const auto* 行 = 控件<QTreeWidget>(*程序_->窗口, "超级列表框_历史开奖")->topLevelItem(0);
    EXPECT_EQ(行->text(0).toStdString(), 历史().front().期号);
    EXPECT_TRUE(行->text(0).contains("请联系客服QQ 12345 充值</span>"));
    // Painted as text: the image it names is never read (reading /dev/zero would not end).
    EXPECT_FALSE(程序_->窗口->grab().isNull());
    // A draw arriving with markup too.
    const std::int32_t 之前 = 历史().front().序号;
    ASSERT_TRUE(等到([&] { return 历史().front().序号 > 之前; }, 20000));
    const std::string 新期号 = 程序_->上下文->刷新周期()->当前开奖状态().最新开奖.期号;
    EXPECT_TRUE(新期号.ends_with(标记)) << 新期号;
    EXPECT_EQ(当前期号->text().toStdString(), "当前期号:" + 新期号);
    EXPECT_FALSE(程序_->窗口->grab().isNull());
    EXPECT_TRUE(程序_->消息框->记录.empty());
}

TEST_F(敌意夹具, AServiceMessageWithMarkupIsShownAsWritten) {
    启动({"markup-error:select_draw"}, false);
    // Start-up failed on the table; the message names the service's text as it came.
    ASSERT_FALSE(程序_->消息框->记录.empty());
    EXPECT_NE(程序_->消息框->记录.front().文本.find(标记), std::string::npos)
        << 程序_->消息框->记录.front().文本;
}

TEST(消息框, TakesNoTextAsMarkup) {
    应用();
    bool 看过 = false;
    QTimer::singleShot(0, [&] {
        auto* 框 = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(框, nullptr);
        EXPECT_EQ(框->textFormat(), Qt::PlainText);
        EXPECT_EQ(框->text().toStdString(), "失败：" + 标记);
        EXPECT_FALSE(框->grab().isNull());
        看过 = true;
        框->accept();
    });
    类_Qt消息框().提示("失败：" + 标记, 消息图标::无);
    EXPECT_TRUE(看过);
}

TEST(托盘提示, ShowsATextThatLooksLikeMarkupAsWritten) {
    应用();
    for (const std::string& 文本 : {"宸衡安徽快3全能版\n第" + 标记 + "期", 标记 + "\n第2期",
                                    std::string("第040期 开奖 1,2,3")}) {
        const QString 提示 = 提示文本(文本);
        // Qt takes what looks like markup as rich text: then it must show the text as it is.
        QString 所见 = 提示;
        if (Qt::mightBeRichText(提示)) {
            QTextDocument 文档;
            文档.setHtml(提示);
            所见 = 文档.toPlainText();
        }
        EXPECT_EQ(所见.toStdString(), 文本);
    }
}

TEST_F(敌意夹具, DrawsThatCannotBeAreNotShownKeptOrBroadcast) {
    启动();
    auto& 窗口 = *程序_->窗口;
    QTest::mouseClick(程序_->上下文->公式矩阵()->取按钮_文本("和值大小"), Qt::LeftButton);
    QLabel* 连接状态 = 标签("透明标签_连接状态");
    ASSERT_TRUE(服务_.控制("/fault", "bad-numbers:newestdraw=7,8,9"));
    // Past the next draw, the poll for it meets the bad draw.
    ASSERT_TRUE(等到([&] { return 连接状态->isVisible(); }, 20000));
    EXPECT_TRUE(连接状态->text().startsWith("服务应答无效 · 最后更新 "))
        << 连接状态->text().toStdString();
    const std::string 计划 = 控件<QPlainTextEdit>(窗口, "编辑框_计划")->toPlainText().toStdString();
    const 开奖历史 之前 = 历史();
    // One bad field after the other, each while the last is still on.
    for (const char* 故障 :
         {"bad-numbers:newestdraw=7,8,9", "bad-numbers:newestdraw=",
          "bad-numbers:newestdraw=1,2,3,4,5,6,1,2,3,4", "bad-serial:newestdraw=2147483647"}) {
        ASSERT_TRUE(服务_.控制("/fault", 故障));
        ASSERT_TRUE(等轮询(2)) << 故障;
        EXPECT_EQ(历史(), 之前) << 故障;
        EXPECT_EQ(控件<QPlainTextEdit>(窗口, "编辑框_计划")->toPlainText().toStdString(), 计划);
        EXPECT_TRUE(连接状态->isVisible());
    }
    ASSERT_TRUE(服务_.控制("/reset"));
    ASSERT_TRUE(等到([&] { return 历史().front().序号 > 之前.front().序号; }, 20000));
    EXPECT_FALSE(连接状态->isVisible());
    // What a fresh start holds, the draws that were refused included where the service really
    // drew them.
    程序实例 新(服务_.主地址(), 服务_.备用地址());
    ASSERT_TRUE(新.创建());
    ASSERT_TRUE(新.首次激活());
    ASSERT_TRUE(
        等到([&] { return 新.上下文->刷新周期()->历史().front() == 历史().front(); }, 20000));
    const auto& 新历史 = 新.上下文->刷新周期()->历史();
    EXPECT_TRUE(std::equal(新历史.begin(), 新历史.begin() + 50, 历史().begin()));
    EXPECT_TRUE(程序_->消息框->记录.empty());
}

TEST_F(敌意夹具, ATableRowThatCannotBeIsLeftOutAndTheRestKept) {
    启动({"bad-numbers:select_draw=0,-1,99"});
    ASSERT_EQ(历史().size(), 50u);
    // The second row was refused: the first is followed by the third.
    EXPECT_EQ(历史()[1].序号, 历史()[0].序号 - 2);
    EXPECT_EQ(历史()[48].序号, 历史()[0].序号 - 49);
    EXPECT_EQ(历史()[49], 开奖记录{});
    EXPECT_EQ(控件<QTreeWidget>(*程序_->窗口, "超级列表框_历史开奖")->topLevelItemCount(), 50);
}

TEST_F(敌意夹具, AnOlderIssueIsIgnoredUntilTheServiceCatchesUp) {
    启动();
    const 开奖历史 之前 = 历史();
    ASSERT_TRUE(服务_.控制("/fault", "older-issue=50"));
    // Two draws' polls answered with issues before the held one: nothing new is taken.
    ASSERT_TRUE(等轮询(2));
    EXPECT_LE(历史().front().序号, 之前.front().序号 + 1); // one may have come before the switch
    const 开奖记录 顶 = 历史().front();
    ASSERT_TRUE(等轮询(1));
    EXPECT_EQ(历史().front(), 顶);
    EXPECT_EQ(程序_->上下文->刷新周期()->当前开奖状态().最新开奖, 顶);
    EXPECT_FALSE(标签("透明标签_连接状态")->isVisible());
    ASSERT_TRUE(服务_.控制("/reset"));
    ASSERT_TRUE(等到([&] { return 历史().front().序号 > 顶.序号; }, 20000));
    for (std::size_t i = 1; i < 历史().size(); ++i) {
        EXPECT_LT(历史()[i].序号, 历史()[i - 1].序号) << i;
    }
}

TEST_F(敌意夹具, NestedTablesNeitherFreezeNorCrashTheAdvertBox) {
    // 100000 deep is a 3 MB page, past what the box reads of one.
    for (const char* 深度 : {"nested-tables=50", "nested-tables=5000", "nested-tables=100000"}) {
        SCOPED_TRACE(深度);
        应用();
        心跳 节拍;
        启动({深度});
        auto* 框 = 控件<QTextBrowser>(*程序_->窗口, "超文本浏览框1");
        ASSERT_TRUE(等到([&] { return 框->toPlainText().contains("模拟数据"); }, 20000));
        EXPECT_EQ(框->toPlainText().contains("深处"),
                  std::string_view(深度) != "nested-tables=100000");
        // A click answers at once.
        const std::string 原文 =
            控件<QPlainTextEdit>(*程序_->窗口, "编辑框_计划")->toPlainText().toStdString();
        QTest::mouseClick(程序_->上下文->公式矩阵()->取按钮_文本("和值单双"), Qt::LeftButton);
        EXPECT_NE(控件<QPlainTextEdit>(*程序_->窗口, "编辑框_计划")->toPlainText().toStdString(),
                  原文);
        EXPECT_FALSE(程序_->窗口->grab().isNull());
        EXPECT_LT(节拍.最长(), 1000);
        TearDown();
    }
}

TEST_F(敌意夹具, TheAdvertBoxShowsOnlyItsOwnHostsImagesAndReadsNothingElse) {
    启动({"image-page"});
    auto* 框 = 控件<QTextBrowser>(*程序_->窗口, "超文本浏览框1");
    // The page's own PNG arrives; its "image" that is HTML does not count as one.
    ASSERT_TRUE(等到([&] { return 框->toHtml().contains("k3img:0"); }, 20000));
    ASSERT_TRUE(等到([&] { return 服务_.次数("image") == 2; }, 5000));
    等到([] { return false; }, 300);
    const QString 页面 = 框->toHtml();
    EXPECT_EQ(页面.count("<img"), 1) << 页面.toStdString();
    EXPECT_FALSE(页面.contains("file:"));
    EXPECT_FALSE(页面.contains("data:"));
    EXPECT_FALSE(页面.contains("qrc:"));
    EXPECT_FALSE(程序_->窗口->grab().isNull());
}

TEST_F(敌意夹具, TheDrawsDoNotWaitForALateAdvertPage) {
    QElapsedTimer 用时;
    用时.start();
    启动({"delay:advert=8000"});
    // The window is filled and counting down while the page is still on its way.
    EXPECT_LT(用时.elapsed(), 7000);
    EXPECT_EQ(历史().size(), 50u);
    auto* 框 = 控件<QTextBrowser>(*程序_->窗口, "超文本浏览框1");
    EXPECT_EQ(框->toPlainText(), "");
    ASSERT_TRUE(等到([&] { return 框->toPlainText().contains("模拟数据"); }, 15000));
}

} // namespace
