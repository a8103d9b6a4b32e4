// What the program types into a chat window while the service sends draws that cannot be, or
// answers with an older issue: only draws it took, in the order they were drawn, and the valid
// draw after the bad ones as soon as it comes.
#include "app/composition.h"
#include "app/group_send_hookup.h"
#include "app/hookups.h"
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"
#include "tests/x11/x11_session.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace k3;
using namespace k3::gui;
using namespace std::chrono_literals;

namespace {

struct 所发开奖 {
    std::string 期号; // "前缀-期号", as the message writes it
    std::string 开奖号;
};

// The draws named by the messages the stand-in window received, in the order they came.
std::vector<所发开奖> 读所发(const std::filesystem::path& 输出) {
    std::stringstream 内容;
    内容 << std::ifstream(输出, std::ios::binary).rdbuf();
    const std::string 全文 = 内容.str();
    static const std::regex 开奖行("第【([^】]*)】期 开奖号码【([^】]*)】");
    std::vector<所发开奖> 结果;
    for (std::sregex_iterator i(全文.begin(), 全文.end(), 开奖行), 尾; i != 尾; ++i) {
        结果.push_back({(*i)[1], (*i)[2]});
    }
    return 结果;
}

TEST(拒收的开奖, IsNeverTypedIntoAChatWindowAndTheValidDrawAfterItIs) {
    应用();
    服务进程 服务;
    std::string 错误;
    ASSERT_TRUE(服务.启动({"--interval", "4"}, 错误, {"TZ=Asia/Shanghai"})) << 错误;
    const auto 目录 =
        std::filesystem::temp_directory_path() / ("k3-rejected-" + std::to_string(getpid()));
    std::filesystem::create_directories(目录);
    const auto 输出 = 目录 / "qq";
    auto 聊天 = 测试::类_子进程::启动(
        {K3_CHAT_STUB, "window", "TXGuiFoundation", "彩票交流群", 输出.string(), "ctrl-enter"});
    ASSERT_TRUE(聊天 && 聊天->读一行(5s));

    auto 程序 = std::make_unique<程序实例>(服务.主地址(), 服务.备用地址());
    auto 接入 =
        std::make_unique<类_群发接入>(群发接入部件(*程序->上下文), *程序->窗口, 新建桌面部件());
    接上钩子(程序->上下文->刷新周期()->计划板(), *程序->窗口, [&] { 接入->群发分享().执行群发(); });
    ASSERT_TRUE(程序->创建());
    ASSERT_TRUE(程序->首次激活());
    const auto& 周期 = *程序->上下文->刷新周期();
    const auto 历史 = [&]() -> const 开奖历史& { return 周期.历史(); };
    const auto 等轮询 = [&](int n) {
        const long 目标 = 服务.次数("newestdraw") + n;
        return 等到([&] { return 服务.次数("newestdraw") >= 目标; }, 20000);
    };
    QTest::mouseClick(程序->上下文->公式矩阵()->取按钮_文本("和值大小"), Qt::LeftButton);

    QTest::mouseClick(控件<QPushButton>(*程序->窗口, "超级按钮_群发"), Qt::LeftButton);
    GroupSendWindow* 窗口 = 接入->群发分享().窗口();
    ASSERT_NE(窗口, nullptr);
    ASSERT_TRUE(等到([&] { return 窗口->选择列表框1->count() == 1; }, 5000));
    窗口->选择列表框1->item(0)->setCheckState(Qt::Checked);
    QTest::mouseClick(窗口->超级按钮_开始发送, Qt::LeftButton);
    // Switching sending on sends the draw held at once.
    ASSERT_TRUE(等到([&] { return !读所发(输出).empty(); }, 10000));

    // Numbers that cannot be: the poll meets them, and the connection line says so.
    QLabel* 连接状态 = 控件<QLabel>(*程序->窗口, "透明标签_连接状态");
    ASSERT_TRUE(服务.控制("/fault", "bad-numbers:newestdraw=7,8,9"));
    ASSERT_TRUE(等到([&] { return 连接状态->isVisible(); }, 20000));
    ASSERT_TRUE(等轮询(1));
    // The service restarted at an older issue.
    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(服务.控制("/fault", "older-issue=50"));
    ASSERT_TRUE(等轮询(2));
    const std::int32_t 滞后时最新 = 历史().front().序号;
    ASSERT_TRUE(等轮询(1));
    EXPECT_EQ(历史().front().序号, 滞后时最新) << "nothing taken while the service lags";

    // Caught up: the next valid draw is taken and typed.
    ASSERT_TRUE(服务.控制("/reset"));
    ASSERT_TRUE(等到([&] { return 历史().front().序号 > 滞后时最新; }, 20000));
    const 开奖记录 新 = 历史().front();
    const std::string 新期号 = 新.期号前缀 + "-" + 新.期号;
    ASSERT_TRUE(等到(
        [&] {
            const auto 所发 = 读所发(输出);
            return !所发.empty() && 所发.back().期号 == 新期号;
        },
        10000))
        << 新期号;

    // Every message names a draw the program holds, with its numbers, each newer than the last.
    const auto 所发 = 读所发(输出);
    ASSERT_GE(所发.size(), 2u);
    for (std::size_t i = 0; i < 所发.size(); ++i) {
        SCOPED_TRACE(所发[i].期号 + " " + 所发[i].开奖号);
        EXPECT_EQ(所发[i].开奖号.find("7,8,9"), std::string::npos);
        const auto 持有 = std::find_if(历史().begin(), 历史().end(), [&](const 开奖记录& 记录) {
            return 记录.期号前缀 + "-" + 记录.期号 == 所发[i].期号;
        });
        ASSERT_NE(持有, 历史().end());
        EXPECT_EQ(持有->开奖号, 所发[i].开奖号);
        if (i > 0) {
            EXPECT_GT(所发[i].期号, 所发[i - 1].期号);
        }
    }
    EXPECT_EQ(所发.back().开奖号, 新.开奖号);
    EXPECT_TRUE(程序->消息框->记录.empty());

    QTest::mouseClick(窗口->超级按钮_开始发送, Qt::LeftButton);
    接入.reset();
    程序.reset();
    聊天.reset();
    服务.停止();
    std::filesystem::remove_all(目录);
}

} // namespace
