// Tests of the group-send window on Qt's offscreen platform over a desktop in memory: settings,
// the start button, the close question and what each broadcast sends.
#include "broadcast/group_send_window.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/memory_ini.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace k3;
using namespace k3::测试;

namespace {

// What the event loop would do next: a close asked for from it, then the window's deletion.
void 处理事件() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct 窗口夹具 : ::testing::Test {
    类_假桌面 桌面;
    fakes::类_内存配置 配置;
    类_聊天窗口列表 列表{桌面.接口()};
    bool 正在群发 = false;
    开奖记录 最新;
    std::vector<std::string> 计划 = {"计划甲", "计划乙"};
    关闭回答 回答 = 关闭回答::取消;
    关闭回答 保存回答 = 关闭回答::是;
    std::vector<std::string> 问过;
    群发设置位置 位置{"配置.ini", "快3计划"};
    类_群发分享 群发{{列表, 桌面, 配置, 位置, 正在群发, [this] { return 最新; },
                      [this] { return 计划; },
                      [this](const std::string& 问题, std::function<void(关闭回答)> 答复) {
                          问过.push_back(问题);
                          答复(问题 == "是否保存结束语" ? 保存回答 : 回答);
                      }}};

    窗口夹具() {
        桌面.窗口表 = {{1, "群一", "TXGuiFoundation"}, {2, "群二", "ChatWnd"}};
        最新.期号前缀 = "20261214";
        最新.期号 = "041";
        最新.开奖号 = "1,3,6";
    }

    // The reference is good only until the window is deleted; after a close that ends it, call
    // this again.
    GroupSendWindow& 开() {
        群发.打开();
        return *群发.窗口();
    }

    // Works on the rows of the open window, so 开() must have run first, and entries added later
    // stay unchecked.
    void 勾选全部() {
        for (int i = 0; i < 群发.窗口()->选择列表框1->count(); ++i) {
            群发.窗口()->选择列表框1->item(i)->setCheckState(Qt::Checked);
        }
    }

    // Every segment pasted into the chat windows, in order.
    std::vector<std::string> 粘贴() const {
        std::vector<std::string> 段;
        const std::string 前缀 = "置待取剪贴板 ";
        for (const std::string& 步 : 桌面.记录) {
            if (步.starts_with(前缀)) {
                段.push_back(步.substr(前缀.size()));
            }
        }
        return 段;
    }
};

TEST_F(窗口夹具, LoadsItsSettingsAndListsTheChatWindows) {
    // Stored before opening, since the window reads its settings when it opens.
    写结束语(配置, 位置, "第一行\r\n第二行");
    GroupSendWindow& 窗口 = 开();
    EXPECT_EQ(窗口.size(), QSize(757, 477));
    EXPECT_EQ(窗口.编辑框2->toPlainText(), "第一行\n第二行");
    EXPECT_TRUE(窗口.超级按钮_带上期号->isChecked());
    EXPECT_EQ(窗口.超级按钮_开始发送->text(), "开始发送");
    ASSERT_EQ(窗口.选择列表框1->count(), 2);
    EXPECT_EQ(窗口.选择列表框1->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(窗口.时钟1->interval(), 200);

    窗口.超级按钮_带上期号->click();
    // The toggle is stored at the click itself, while the closing text is stored by the save
    // button.
    EXPECT_EQ(配置.读文本(位置.路径, 位置.节, "带上开奖号", ""), "假");
    窗口.编辑框2->setPlainText("新的\n结束语");
    窗口.超级按钮_保存->click();
    // The edit box separates lines with \n; they are stored as \r\n, which the broadcast text uses
    // too.
    EXPECT_EQ(读结束语(配置, 位置), "新的\r\n结束语");
    EXPECT_EQ(配置.读文本(位置.路径, 位置.节, "群发结束语", ""), "新的");
}

TEST_F(窗口夹具, StartBroadcastsAtOnceAndStopSendsNothing) {
    GroupSendWindow& 窗口 = 开();
    窗口.编辑框2->setPlainText("结束\n语");
    勾选全部();
    群发.执行群发();
    EXPECT_TRUE(粘贴().empty()) << "sending is off";

    窗口.超级按钮_开始发送->click();
    EXPECT_TRUE(正在群发);
    EXPECT_EQ(窗口.超级按钮_开始发送->text(), "停止发送");
    桌面.运行();
    const std::string 全文 =
        "计划甲\r\n\r\n计划乙\r\n\r\n第【20261214-041】期 开奖号码【1,3,6】\r\n结束\r\n语";
    EXPECT_EQ(粘贴(), (std::vector<std::string>{全文, 全文}));

    桌面.记录.clear();
    窗口.超级按钮_带上期号->click();
    群发.执行群发();
    桌面.运行();
    EXPECT_EQ(粘贴().at(0), "计划甲\r\n\r\n计划乙\r\n\r\n结束\r\n语");

    // Switched off in the middle of a pass: the pass stops there.
    群发.执行群发();
    桌面.运行(群发合并毫秒 + 600);
    ASSERT_TRUE(列表.正在发送());
    桌面.记录.clear();
    窗口.超级按钮_开始发送->click();
    EXPECT_FALSE(正在群发);
    EXPECT_FALSE(列表.正在发送());
    EXPECT_EQ(窗口.超级按钮_开始发送->text(), "开始发送");
    群发.执行群发();
    桌面.运行();
    EXPECT_TRUE(粘贴().empty());
}

// Four quick clicks give one message per window, of the final text; a new draw goes at once;
// with 只在开奖后群发 only draws go, and the switch once.
TEST_F(窗口夹具, RefreshesAreMergedAndOnlyAfterDrawHoldsTheRest) {
    GroupSendWindow& 窗口 = 开();
    勾选全部();
    窗口.超级按钮_带上期号->click();
    窗口.编辑框2->setPlainText("尾");
    窗口.超级按钮_开始发送->click();
    桌面.运行();
    桌面.记录.clear();
    for (const char* 文本 : {"一", "二", "三", "四"}) {
        计划 = {文本};
        群发.执行群发();
        桌面.运行(400);
    }
    桌面.运行();
    EXPECT_EQ(粘贴(), (std::vector<std::string>{"四\r\n\r\n尾", "四\r\n\r\n尾"}));

    桌面.记录.clear();
    最新.期号 = "042";
    群发.执行群发();
    桌面.运行(群发合并毫秒 - 1);
    EXPECT_EQ(粘贴().size(), 2u) << "a new draw does not wait";

    窗口.超级按钮_只在开奖后->click();
    EXPECT_EQ(配置.读文本(位置.路径, 位置.节, "只在开奖后群发", ""), "真");
    桌面.运行();
    桌面.记录.clear();
    群发.执行群发();
    桌面.运行();
    EXPECT_TRUE(粘贴().empty()) << "a click sends nothing";
    最新.期号 = "043";
    群发.执行群发();
    桌面.运行();
    EXPECT_EQ(粘贴().size(), 2u);
}

TEST_F(窗口夹具, PlaceholderClosingTextIsNeverSent) {
    GroupSendWindow& 窗口 = 开();
    EXPECT_EQ(窗口.编辑框2->toPlainText().toStdString(), 默认结束语);
    勾选全部();
    窗口.超级按钮_带上期号->click();
    窗口.超级按钮_开始发送->click();
    桌面.运行();
    EXPECT_EQ(粘贴().at(0), "计划甲\r\n\r\n计划乙\r\n\r\n");
}

TEST_F(窗口夹具, EachTargetShowsItsLastDeliveryAndThePassItsProgress) {
    GroupSendWindow& 窗口 = 开();
    勾选全部();
    桌面.关闭(2);
    窗口.超级按钮_开始发送->click();
    桌面.运行(1);
    EXPECT_EQ(窗口.标签_进度->text(), "第 1/2 个窗口");
    桌面.运行();
    EXPECT_EQ(窗口.标签_进度->text(), "");
    const std::string 第一 = GroupSendWindow::投递状态(*窗口.选择列表框1->item(0));
    EXPECT_TRUE(第一.starts_with("已发送 ")) << 第一;
    EXPECT_EQ(第一.size(), std::string("已发送 00:00:00").size());
    EXPECT_EQ(GroupSendWindow::投递状态(*窗口.选择列表框1->item(1)), "未送达: 窗口已关闭");
    EXPECT_EQ(投递状态文本(投递结果::焦点被占用, "12:00:00"), "未送达: 焦点被占用");
}

// Checked targets are checked again by title and class when the window is next loaded, from the
// settings file.
TEST_F(窗口夹具, CheckedTargetsAreRememberedByTitleAndClass) {
    开();
    群发.窗口()->选择列表框1->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(读群发目标(配置, 位置), (std::vector<记住的目标>{{"ChatWnd", "群二"}}));
    群发.窗口()->close();
    处理事件();

    // Another window of that title but another class is not that target.
    桌面.窗口表 = {{7, "群二", "TXGuiFoundation"}, {8, "群一", "TXGuiFoundation"}};
    类_聊天窗口列表 新列表{桌面.接口()};
    bool 新正在群发 = false;
    类_群发分享 新群发{{新列表, 桌面, 配置, 位置, 新正在群发, [] { return 开奖记录{}; },
                        [] { return std::vector<std::string>{}; }}};
    新群发.打开();
    QListWidget& 列表框 = *新群发.窗口()->选择列表框1;
    ASSERT_EQ(列表框.count(), 2);
    EXPECT_EQ(列表框.item(0)->checkState(), Qt::Unchecked);
    桌面.窗口表.push_back({9, "群二", "ChatWnd"});
    桌面.关闭(7);
    新列表.刷新窗口列表();
    ASSERT_EQ(列表框.count(), 2);
    EXPECT_EQ(列表框.item(1)->text(), "群二");
    EXPECT_EQ(列表框.item(1)->checkState(), Qt::Checked);
    列表框.item(1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(读群发目标(配置, 位置).empty());
}

TEST_F(窗口夹具, CloseQuestionDecidesWhetherSendingGoesOnHidden) {
    开().超级按钮_开始发送->click();
    勾选全部();

    回答 = 关闭回答::取消;
    群发.窗口()->超级按钮_关闭->click();
    ASSERT_TRUE(群发.窗口());
    EXPECT_TRUE(群发.窗口()->isVisible());

    回答 = 关闭回答::是;
    群发.窗口()->close();
    ASSERT_TRUE(群发.窗口());
    EXPECT_FALSE(群发.窗口()->isVisible());
    桌面.记录.clear();
    最新.期号 = "042";
    群发.执行群发();
    桌面.运行();
    EXPECT_FALSE(粘贴().empty()) << "hidden, it keeps broadcasting";
    群发.打开();
    EXPECT_TRUE(群发.窗口()->isVisible());
    EXPECT_EQ(群发.窗口()->选择列表框1->item(0)->checkState(), Qt::Checked);

    回答 = 关闭回答::否;
    群发.窗口()->close();
    处理事件();
    EXPECT_FALSE(群发.窗口());
    EXPECT_FALSE(正在群发);
    EXPECT_EQ(问过.size(), 3u);

    // Reopened: a new window, the handles still known, the checked ones checked again.
    开();
    ASSERT_EQ(群发.窗口()->选择列表框1->count(), 2);
    EXPECT_EQ(群发.窗口()->选择列表框1->item(0)->checkState(), Qt::Checked);
    // Closing while sending is off asks nothing.
    群发.窗口()->close();
    处理事件();
    EXPECT_FALSE(群发.窗口());
    EXPECT_EQ(问过.size(), 3u);
}

// An edited closing text is not lost without a word: Yes stores it, No drops it, Cancel keeps
// the window.
TEST_F(窗口夹具, UnsavedClosingTextIsOfferedForSavingOnClose) {
    开().编辑框2->setPlainText("新结束语");
    保存回答 = 关闭回答::取消;
    群发.窗口()->close();
    ASSERT_TRUE(群发.窗口());
    EXPECT_EQ(问过, (std::vector<std::string>{"是否保存结束语"}));

    保存回答 = 关闭回答::是;
    群发.窗口()->close();
    处理事件();
    EXPECT_FALSE(群发.窗口());
    EXPECT_EQ(读结束语(配置, 位置), "新结束语");

    开().编辑框2->setPlainText("不要的");
    保存回答 = 关闭回答::否;
    问过.clear();
    群发.窗口()->close();
    处理事件();
    EXPECT_FALSE(群发.窗口());
    EXPECT_EQ(读结束语(配置, 位置), "新结束语");
    // Saved, the text asks nothing.
    开().编辑框2->setPlainText("再改");
    群发.窗口()->超级按钮_保存->click();
    问过.clear();
    群发.窗口()->close();
    EXPECT_TRUE(问过.empty());
}

TEST_F(窗口夹具, ListsTheClassesSetInTheSettingsFile) {
    桌面.窗口表.push_back({3, "电报群", "TelegramDesktop"});
    配置.写文本(位置.路径, 位置.节, "聊天窗口类名", "ChatWnd, TelegramDesktop");
    GroupSendWindow& 窗口 = 开();
    ASSERT_EQ(窗口.选择列表框1->count(), 2);
    // 群一 is gone because the stored classes replace the defaults, and the space after the comma is
    // not part of the second class.
    EXPECT_EQ(窗口.选择列表框1->item(0)->text(), "群二");
    EXPECT_EQ(窗口.选择列表框1->item(1)->text(), "电报群");
}

// Under Wayland the first opening says once which windows cannot be reached; the list still
// shows what the X11 desktop has.
TEST_F(窗口夹具, WaylandSessionIsToldOnceAtTheFirstOpening) {
    auto 提示 = [this] { return 群发.窗口()->findChild<QMessageBox*>("Wayland提示"); };
    const QByteArray 原值 = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    开();
    EXPECT_EQ(提示(), nullptr) << "an X11 session is told nothing";
    群发.窗口()->close();
    处理事件();

    qputenv("WAYLAND_DISPLAY", "wayland-0");
    开();
    ASSERT_NE(提示(), nullptr);
    EXPECT_TRUE(提示()->isVisible());
    EXPECT_FALSE(提示()->isModal()) << "the window behind it keeps working";
    EXPECT_TRUE(提示()->text().contains("Wayland"));
    EXPECT_EQ(群发.窗口()->选择列表框1->count(), 2);
    提示()->accept();
    处理事件();
    群发.窗口()->close();
    处理事件();
    开();
    EXPECT_EQ(提示(), nullptr) << "said once";
    if (原值.isNull()) {
        qunsetenv("WAYLAND_DISPLAY");
    } else {
        qputenv("WAYLAND_DISPLAY", 原值);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform while QApplication is constructed, so the variable must be set
    // before that; the widgets in the tests in turn need the application object to exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication 应用(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Font and D-Bus caches that system libraries keep until exit; the same list as tests/lsan.supp,
// built in so that these tests also pass under LeakSanitizer when run without ./test.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its unmangled name and reads one pattern from each line
    // of the returned text.
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
