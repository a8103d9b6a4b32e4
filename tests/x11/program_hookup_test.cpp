// The broadcast inside the program: the main window's 群发分享 button loads the group-send window,
// and a refresh of the plan display broadcasts into a real chat window on a private Xvfb.
#include "tests/gui/group_send_program.h"
#include "tests/x11/x11_session.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace k3;
using namespace k3::测试;
using namespace std::chrono_literals;

namespace {

TEST(程序中的群发, TheButtonReachesNothingOnceTheHookUpHasGone) {
    群发程序 程序;
    ASSERT_TRUE(直到([&] { return 程序.已取; }));
    程序.接入.reset();
    // The window outlives the hook-up here; its button must not reach the freed hook-up.
    程序.主窗口->findChild<QPushButton*>("超级按钮_群发")->click();
    for (QWidget* 窗口 : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<GroupSendWindow*>(窗口), nullptr);
    }
}

TEST(程序中的群发, ButtonLoadsTheWindowAndEveryDisplayRefreshBroadcasts) {
    const auto 目录 =
        std::filesystem::temp_directory_path() / ("k3-hookup-" + std::to_string(getpid()));
    std::filesystem::create_directories(目录);
    const auto 输出 = 目录 / "qq";
    auto 聊天 = 类_子进程::启动(
        {K3_CHAT_STUB, "window", "TXGuiFoundation", "彩票交流群", 输出.string(), "ctrl-enter"});
    ASSERT_TRUE(聊天 && 聊天->读一行(5s));

    群发程序 程序;
    auto& 上下文 = *程序.上下文;
    auto& 主窗口 = *程序.主窗口;
    auto& 接入 = *程序.接入;
    ASSERT_TRUE(直到([&] { return 程序.已取; }));

    主窗口.findChild<QPushButton*>("超级按钮_群发")->click();
    GroupSendWindow* 窗口 = 接入.群发分享().窗口();
    ASSERT_NE(窗口, nullptr);
    EXPECT_TRUE(窗口->isVisible());
    ASSERT_TRUE(直到([&] { return 窗口->选择列表框1->count() == 1; }));
    窗口->选择列表框1->item(0)->setCheckState(Qt::Checked);
    窗口->超级按钮_开始发送->click();
    EXPECT_TRUE(接入.正在群发());

    // The closing text is still the placeholder, which is never sent.
    上下文.刷新周期()->计划板().切换玩法("和值", true);
    const std::string 期望 = "\r\n\r\n第【20261214-041】期 开奖号码【1,3,6】";
    std::string 收到;
    EXPECT_TRUE(直到(
        [&] {
            std::stringstream 内容;
            内容 << std::ifstream(输出, std::ios::binary).rdbuf();
            收到 = 内容.str();
            return !收到.empty();
        },
        // A click's broadcast follows the pause after it.
        6s));
    EXPECT_EQ(收到, 期望 + "\x1e");
    EXPECT_EQ(收到.find("这里添加你的结束语"), std::string::npos);

    窗口->超级按钮_开始发送->click();
    聊天.reset();
    std::filesystem::remove_all(目录);
}

} // namespace
