// The broadcast inside the program: the main window's 群发分享 button loads the group-send window,
// and a refresh of the plan display broadcasts into a real chat window on a private Xvfb.
#include "app/context.h"
#include "app/group_send_hookup.h"
#include "app/hookups.h"
#include "app/main_window.h"
#include "tests/fakes/fake_platform.h"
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

TEST(程序中的群发, ButtonLoadsTheWindowAndEveryDisplayRefreshBroadcasts) {
    const auto 目录 =
        std::filesystem::temp_directory_path() / ("k3-hookup-" + std::to_string(getpid()));
    std::filesystem::create_directories(目录);
    const auto 输出 = 目录 / "qq";
    auto 聊天 = 类_子进程::启动(
        {K3_CHAT_STUB, "window", "TXGuiFoundation", "彩票交流群", 输出.string(), "ctrl-enter"});
    ASSERT_TRUE(聊天 && 聊天->读一行(5s));

    auto 平台 = fakes::假平台();
    auto& 源 = static_cast<fakes::类_假开奖数据源&>(*平台.开奖服务);
    源.最新期号 = "20261214041";
    源.最新开奖 = {"20261214", "041", "2026-12-14 21:00:00", "1,3,6", "41",
                   "20261214", "042", "2026-12-14 21:10:00"};
    类_应用上下文 上下文(std::move(平台));
    上下文.版本.软件名称 = "快3计划";
    MainWindow 主窗口(上下文);
    类_群发接入 接入(上下文, 主窗口);
    接上钩子(上下文, 主窗口, [&接入] { 接入.群发分享().执行群发(); });
    // The draw the broadcast names, taken as the initial fetch takes it.
    bool 已取 = false;
    上下文.刷新周期->首次取数([&](bool) { 已取 = true; });
    ASSERT_TRUE(直到([&] { return 已取; }));

    主窗口.findChild<QPushButton*>("超级按钮_群发")->click();
    GroupSendWindow* 窗口 = 接入.群发分享().窗口();
    ASSERT_NE(窗口, nullptr);
    EXPECT_TRUE(窗口->isVisible());
    ASSERT_TRUE(直到([&] { return 窗口->选择列表框1->count() == 1; }));
    窗口->选择列表框1->item(0)->setCheckState(Qt::Checked);
    窗口->超级按钮_开始发送->click();
    EXPECT_TRUE(上下文.正在群发);

    // No play is chosen yet: the plan box holds no block, so the broadcast pastes nothing.
    上下文.刷新周期->计划板().切换玩法("和值", true);
    const std::string 期望 =
        "\r\n\r\n第【20261214-041】期 开奖号码【1,3,6】\r\n这里添加你的结束语……";
    std::string 收到;
    EXPECT_TRUE(直到(
        [&] {
            std::stringstream 内容;
            内容 << std::ifstream(输出, std::ios::binary).rdbuf();
            收到 = 内容.str();
            return !收到.empty();
        },
        3s));
    EXPECT_EQ(收到, 期望 + "\x1e");

    窗口->超级按钮_开始发送->click();
    聊天.reset();
    std::filesystem::remove_all(目录);
}

} // namespace
