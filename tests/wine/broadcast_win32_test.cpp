// The broadcast over the Win32 desktop backend on Wine's desktop: stand-in chat windows with
// Chinese titles in another process (chat_stub_win32) are listed, filtered and typed into, each
// segment arriving as a message of its own, and the user's clipboard text is back afterwards.
#include "broadcast/chat_window.h"
#include "broadcast/chat_window_list.h"
#include "platform/win32/win32_desktop.h"
#include "tests/fakes/chat_stub_records.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/scratch_dir.h"
#include "tests/wine/chat_stub_process.h"
#include "tests/wine/message_loop.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace k3::测试 {
namespace {

using namespace std::chrono_literals;

// Runs this thread's messages until the answer is yes or the time is up; the windows of a
// process just started take their time to appear under Wine.
bool 直到(const std::function<bool()>& 条件, std::chrono::milliseconds 最长 = 10s) {
    return 运行消息直到(条件, 最长);
}

HWND 到HWND(窗口标识 句柄) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(句柄));
}

struct 窗口描述 {
    std::wstring 名;
    std::wstring 类名;
    std::wstring 标题;
    const wchar_t* 发送键;
};

class 桌面夹具 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 936u); }

    // The stand-in ends before its folder goes.
    void TearDown() override { 替身.结束(); }

    // Starts the stand-in with these windows, all in one process beside this program; each
    // window reads the clipboard that late after Ctrl+V.
    void 开窗口(const std::vector<窗口描述>& 窗口们, int 粘贴延迟毫秒 = 0) {
        std::vector<std::wstring> 参数;
        if (粘贴延迟毫秒 > 0) {
            参数 = {L"--paste-delay", std::to_wstring(粘贴延迟毫秒)};
        }
        for (const 窗口描述& 窗口 : 窗口们) {
            参数.insert(参数.end(), {(目录.路径 / 窗口.名).wstring(), 窗口.类名, 窗口.标题,
                                     std::wstring(窗口.发送键)});
        }
        ASSERT_TRUE(替身.启动(参数));
    }

    // The handle of the visible top-level window of that class and title, once it is there.
    窗口标识 等窗口(const std::string& 类名, const std::string& 标题) {
        窗口标识 找到 = 0;
        直到([&] {
            for (const 顶层窗口& 窗口 : 桌面窗口.枚举顶层窗口()) {
                if (窗口.类名 == 类名 && 窗口.标题 == 标题 && IsWindowVisible(到HWND(窗口.句柄))) {
                    找到 = 窗口.句柄;
                    return true;
                }
            }
            return false;
        });
        return 找到;
    }

    std::vector<std::string> 消息(const std::string& 名) { return 读消息(目录.路径 / 名); }
    std::string 按键记录(const std::string& 名) { return 读记录文件(目录.路径 / (名 + ".keys")); }
    bool 有项(const std::string& 文本, 窗口标识 句柄) const { return 列表框.有项(文本, 句柄); }

    fakes::测试目录 目录{"k3_broadcast_"};
    类_聊天替身进程 替身;
    类_Win32桌面窗口 桌面窗口;
    类_Win32键盘 键盘;
    类_Win32剪贴板 剪贴板;
    类_消息循环计时器 计时器;
    类_聊天窗口列表 列表{{桌面窗口, 键盘, 剪贴板, 计时器}};
    类_假列表框 列表框;
};

TEST_F(桌面夹具, TypesEachSegmentIntoTheCheckedChatWindowsOnlyAndGivesTheClipboardBack) {
    剪贴板.置文本("用户原来的剪贴板");
    开窗口({{L"qq", L"TXGuiFoundation", L"彩票交流群①", L"ctrl-enter"},
            {L"wechat", L"ChatWnd", L"微信好友张三", L"enter"},
            {L"excluded", L"TXGuiFoundation", L"验证消息", L"ctrl-enter"},
            {L"other", L"K3OtherWnd", L"彩票交流群②", L"ctrl-enter"},
            {L"closing", L"ChatWnd", L"马上关闭的群", L"enter"}});
    const 窗口标识 群 = 等窗口("TXGuiFoundation", "彩票交流群①");
    const 窗口标识 好友 = 等窗口("ChatWnd", "微信好友张三");
    const 窗口标识 验证 = 等窗口("TXGuiFoundation", "验证消息");
    const 窗口标识 别类 = 等窗口("K3OtherWnd", "彩票交流群②");
    const 窗口标识 将关 = 等窗口("ChatWnd", "马上关闭的群");
    ASSERT_TRUE(群 && 好友 && 验证 && 别类 && 将关);

    // The list takes the two messengers' classes only, minus the excluded titles.
    列表.绑定列表框(&列表框);
    EXPECT_TRUE(有项("彩票交流群①", 群));
    EXPECT_TRUE(有项("微信好友张三", 好友));
    EXPECT_TRUE(有项("马上关闭的群", 将关));
    EXPECT_EQ(列表框.项.size(), 3u);
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 验证));
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 别类));

    列表框.勾选(群);
    列表框.勾选(好友);
    列表框.勾选(将关);
    PostMessageW(到HWND(将关), WM_CLOSE, 0, 0);
    ASSERT_TRUE(直到([&] { return !桌面窗口.是窗口(将关); }));

    列表.发送到选中窗口("计划一\r\n第二行|*|计划二");
    EXPECT_TRUE(直到([&] { return !列表.正在发送(); }, 20s));

    const std::vector<std::string> 期望 = {"计划一\r\n第二行", "计划二"};
    EXPECT_TRUE(直到([&] { return 消息("qq").size() >= 2 && 消息("wechat").size() >= 2; }, 5s));
    EXPECT_EQ(消息("qq"), 期望);
    EXPECT_EQ(消息("wechat"), 期望);
    // Two send keys per segment reached each target, and not a key anywhere else.
    EXPECT_EQ(出现次数(按键记录("qq"), "Return"), 4u);
    EXPECT_EQ(出现次数(按键记录("wechat"), "Return"), 4u);
    EXPECT_EQ(按键记录("excluded"), "");
    EXPECT_EQ(按键记录("other"), "");
    EXPECT_EQ(按键记录("closing"), "");
    EXPECT_EQ(剪贴板.取文本(), "用户原来的剪贴板");

    列表.刷新窗口列表();
    EXPECT_FALSE(句柄已在列表(列表.目标句柄表(), 将关));
    EXPECT_EQ(列表框.项.size(), 2u);
}

TEST_F(桌面夹具, WindowThatReadsTheClipboardLateStillPastesTheSegment) {
    // Far later than the broadcast's own waits after Ctrl+V, well within its wait for the fetch.
    开窗口({{L"slow", L"TXGuiFoundation", L"慢吞吞的群", L"ctrl-enter"}}, 300);
    const 窗口标识 群 = 等窗口("TXGuiFoundation", "慢吞吞的群");
    ASSERT_NE(群, 0u);
    {
        // A clipboard object of the broadcast's own, gone before the clipboard is read again.
        类_Win32剪贴板 广播剪贴板;
        类_聊天窗口 窗口({桌面窗口, 键盘, 广播剪贴板, 计时器});
        窗口.置句柄(群);
        std::optional<投递结果> 结果;
        窗口.发送文本("计划一|*|计划二", [&](const 投递终点& 终点) { 结果 = 终点.结果; });
        EXPECT_TRUE(直到([&] { return 结果.has_value(); }, 10s));
        EXPECT_EQ(结果, 投递结果::已发送);
    }
    EXPECT_TRUE(直到([&] { return 消息("slow").size() >= 2; }, 5s));
    EXPECT_EQ(消息("slow"), (std::vector<std::string>{"计划一", "计划二"}));
}

} // namespace
} // namespace k3::测试
