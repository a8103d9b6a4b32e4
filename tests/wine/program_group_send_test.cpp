// The broadcast inside the Windows program: the main window's 群发分享 button loads the
// group-send window, and a refresh of the plan display types into a stand-in chat window of
// another process on Wine's desktop, the user's clipboard given back afterwards.
#include "app/context.h"
#include "app/group_send_hookup.h"
#include "app/hookups.h"
#include "app/main_window.h"
#include "platform/win32/win32_desktop.h"
#include "tests/fakes/chat_stub_records.h"
#include "tests/fakes/fake_platform.h"
#include "tests/gui/program_harness.h"

#include <windows.h>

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
    void SetUp() override {
        gui::应用();
        目录 = std::filesystem::temp_directory_path() /
               ("k3_program_send_" + std::to_string(GetCurrentProcessId()));
        std::filesystem::remove_all(目录);
        std::filesystem::create_directories(目录);
    }
    void TearDown() override {
        if (进程.hProcess != nullptr) {
            TerminateProcess(进程.hProcess, 0);
            WaitForSingleObject(进程.hProcess, 5000);
            CloseHandle(进程.hProcess);
            CloseHandle(进程.hThread);
        }
        std::error_code 错误;
        std::filesystem::remove_all(目录, 错误);
    }

    // One stand-in chat window of a messenger's class, in a process beside this program.
    void 开聊天窗口(const std::wstring& 名, const std::wstring& 类名, const std::wstring& 标题) {
        wchar_t 本程序[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, 本程序, MAX_PATH);
        const auto 替身 = std::filesystem::path(本程序).parent_path() / "chat_stub_win32.exe";
        std::wstring 命令行 = L"\"" + 替身.wstring() + L"\" \"" + (目录 / 名).wstring() + L"\" \"" +
                              类名 + L"\" \"" + 标题 + L"\" ctrl-enter";
        STARTUPINFOW 启动{};
        启动.cb = sizeof 启动;
        ASSERT_TRUE(CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &启动, &进程));
    }

    std::filesystem::path 目录;
    PROCESS_INFORMATION 进程{};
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
    bool 已取 = false;
    上下文.刷新周期->首次取数([&](bool) { 已取 = true; });
    ASSERT_TRUE(gui::等到([&] { return 已取; }, 5000));

    主窗口.findChild<QPushButton*>("超级按钮_群发")->click();
    GroupSendWindow* 窗口 = 接入.群发分享().窗口();
    ASSERT_NE(窗口, nullptr);
    EXPECT_TRUE(窗口->isVisible());
    ASSERT_TRUE(gui::等到([&] { return 窗口->选择列表框1->count() == 1; }, 5000));
    EXPECT_EQ(窗口->选择列表框1->item(0)->text().toStdString(), "彩票交流群");
    窗口->选择列表框1->item(0)->setCheckState(Qt::Checked);
    窗口->超级按钮_开始发送->click();
    EXPECT_TRUE(上下文.正在群发);

    // No play is on yet: the plan box holds no block, so the text is the draw line and the
    // closing words alone.
    上下文.刷新周期->计划板().切换玩法("和值", true);
    const std::vector<std::string> 期望 = {
        "\r\n\r\n第【20261214-041】期 开奖号码【1,3,6】\r\n这里添加你的结束语……"};
    EXPECT_TRUE(gui::等到([&] { return !读消息(目录 / "qq").empty(); }, 5000));
    EXPECT_EQ(读消息(目录 / "qq"), 期望);
    EXPECT_EQ(用户剪贴板.取文本(), "用户原来的剪贴板");

    窗口->超级按钮_开始发送->click();
    EXPECT_FALSE(上下文.正在群发);
}

} // namespace
