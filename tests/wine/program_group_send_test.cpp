// The broadcast inside the Windows program: the main window's 群发分享 button loads the
// group-send window, and a refresh of the plan display types into a stand-in chat window of
// another process on Wine's desktop, the user's clipboard given back afterwards.
#include "platform/win32/win32_desktop.h"
#include "tests/fakes/chat_stub_records.h"
#include "tests/fakes/scratch_dir.h"
#include "tests/gui/group_send_program.h"
#include "tests/gui/program_harness.h"
#include "tests/wine/chat_stub_process.h"

#include <windows.h>

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace k3;
using namespace k3::测试;

namespace {

class 程序群发夹具 : public ::testing::Test {
protected:
    void SetUp() override { gui::应用(); }
    // The stand-in ends before its folder goes.
    void TearDown() override { 替身.结束(); }

    // One stand-in chat window of a messenger's class, in a process beside this program.
    void 开聊天窗口(const std::wstring& 名, const std::wstring& 类名, const std::wstring& 标题) {
        ASSERT_TRUE(替身.启动({(目录.路径 / 名).wstring(), 类名, 标题, L"ctrl-enter"}));
    }

    fakes::测试目录 目录{"k3_program_send_"};
    类_聊天替身进程 替身;
};

TEST_F(程序群发夹具, ButtonLoadsTheWindowAndARefreshTypesIntoTheChatWindow) {
    开聊天窗口(L"qq", L"TXGuiFoundation", L"彩票交流群");
    类_Win32桌面窗口 桌面;
    ASSERT_TRUE(gui::等到(
        [&] {
            for (const 顶层窗口& 窗口 : 桌面.枚举顶层窗口()) {
                if (窗口.标题 == "彩票交流群") {
                    return true;
                }
            }
            return false;
        },
        10000));
    类_Win32剪贴板 用户剪贴板;
    用户剪贴板.置文本("用户原来的剪贴板");

    群发程序 程序;
    auto& 上下文 = *程序.上下文;
    auto& 主窗口 = *程序.主窗口;
    auto& 接入 = *程序.接入;
    ASSERT_TRUE(gui::等到([&] { return 程序.已取; }, 5000));

    主窗口.findChild<QPushButton*>("超级按钮_群发")->click();
    GroupSendWindow* 窗口 = 接入.群发分享().窗口();
    ASSERT_NE(窗口, nullptr);
    EXPECT_TRUE(窗口->isVisible());
    ASSERT_TRUE(gui::等到([&] { return 窗口->选择列表框1->count() == 1; }, 5000));
    EXPECT_EQ(窗口->选择列表框1->item(0)->text().toStdString(), "彩票交流群");
    窗口->选择列表框1->item(0)->setCheckState(Qt::Checked);
    窗口->超级按钮_开始发送->click();
    EXPECT_TRUE(接入.正在群发());

    // No play is on yet: the plan box holds no block, so the text is the draw line alone, the
    // placeholder closing words left out. A click's broadcast follows the pause after it.
    上下文.刷新周期()->计划板().切换玩法("和值", true);
    const std::vector<std::string> 期望 = {"\r\n\r\n第【20261214-041】期 开奖号码【1,3,6】"};
    EXPECT_TRUE(gui::等到([&] { return !读消息(目录.路径 / "qq").empty(); }, 10000));
    EXPECT_EQ(读消息(目录.路径 / "qq"), 期望);
    // The user's clipboard is back once the pass is over.
    EXPECT_TRUE(gui::等到([&] { return !接入.聊天窗口列表().正在发送(); }, 5000));
    EXPECT_EQ(用户剪贴板.取文本(), "用户原来的剪贴板");

    窗口->超级按钮_开始发送->click();
    EXPECT_FALSE(接入.正在群发());
}

// Typing into ten windows does not hold the program: a play switched on in the middle of the pass
// shows in the plan box within a second.
TEST_F(程序群发夹具, AClickDuringAPassToTenWindowsIsTakenAtOnce) {
    std::vector<std::wstring> 参数;
    for (int i = 0; i < 10; ++i) {
        参数.insert(参数.end(), {(目录.路径 / std::to_wstring(i)).wstring(), L"TXGuiFoundation",
                                 L"彩票群" + std::to_wstring(i), L"ctrl-enter"});
    }
    ASSERT_TRUE(替身.启动(参数));
    群发程序 程序;
    ASSERT_TRUE(gui::等到([&] { return 程序.已取; }, 5000));
    程序.主窗口->findChild<QPushButton*>("超级按钮_群发")->click();
    GroupSendWindow* 窗口 = 程序.接入->群发分享().窗口();
    ASSERT_NE(窗口, nullptr);
    ASSERT_TRUE(gui::等到([&] { return 窗口->选择列表框1->count() == 10; }, 10000));
    for (int i = 0; i < 10; ++i) {
        窗口->选择列表框1->item(i)->setCheckState(Qt::Checked);
    }
    程序.上下文->刷新周期()->计划板().切换玩法("和值", true);
    窗口->超级按钮_开始发送->click();
    ASSERT_TRUE(gui::等到([&] { return std::filesystem::exists(目录.路径 / "0"); }, 10000));
    ASSERT_TRUE(程序.接入->聊天窗口列表().正在发送());

    auto* 计划框 = 程序.主窗口->findChild<QPlainTextEdit*>("编辑框_计划");
    const QString 之前 = 计划框->toPlainText();
    QElapsedTimer 已过;
    已过.start();
    // What the play button's handler does, as this program has no buttons laid out.
    程序.上下文->刷新周期()->计划板().切换玩法("和值大小", true);
    EXPECT_TRUE(gui::等到([&] { return 计划框->toPlainText() != 之前; }, 1000));
    EXPECT_LT(已过.elapsed(), 1000);
    EXPECT_TRUE(程序.接入->聊天窗口列表().正在发送()) << "the click came during the pass";
    窗口->超级按钮_开始发送->click();
}

} // namespace
