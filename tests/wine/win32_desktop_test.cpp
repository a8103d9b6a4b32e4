// The Win32 desktop backend on Wine's desktop: windows with Chinese titles are listed with their
// titles read through the ANSI code page (GBK), the clipboard carries GBK text both ways, and a
// text offered for a paste is handed over, and seen fetched, only when another program asks.
#include "platform/win32/win32_desktop.h"
#include "tests/wine/message_loop.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace k3 {
namespace {

using namespace std::chrono_literals;
using 测试::运行消息直到;

// Registers a window class of the given name and opens one hidden top-level window of it.
HWND 开窗口(const wchar_t* 类名, const wchar_t* 标题) {
    WNDCLASSW 类{};
    类.lpfnWndProc = DefWindowProcW;
    类.hInstance = GetModuleHandleW(nullptr);
    类.lpszClassName = 类名;
    RegisterClassW(&类); // a second registration of the same class fails harmlessly
    return CreateWindowExW(0, 类名, 标题, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                           类.hInstance, nullptr);
}

TEST(Win32桌面, ListsWindowsWithTheirChineseTitlesAndClasses) {
    // The code page GBK titles go through; 936 only under a Chinese locale.
    ASSERT_EQ(GetACP(), 936u);
    HWND 甲 = 开窗口(L"TXGuiFoundation", L"群甲 快3");
    HWND 乙 = 开窗口(L"ChatWnd", L"群乙");
    ASSERT_NE(甲, nullptr);
    ASSERT_NE(乙, nullptr);
    类_Win32桌面窗口 桌面;
    const auto 全部 = 桌面.枚举顶层窗口();
    auto 找 = [&](HWND h) {
        return std::find_if(全部.begin(), 全部.end(), [&](const 顶层窗口& w) {
            return w.句柄 == static_cast<窗口标识>(reinterpret_cast<std::uintptr_t>(h));
        });
    };
    ASSERT_NE(找(甲), 全部.end());
    ASSERT_NE(找(乙), 全部.end());
    EXPECT_EQ(找(甲)->标题, "群甲 快3");
    EXPECT_EQ(找(甲)->类名, "TXGuiFoundation");
    EXPECT_EQ(找(乙)->标题, "群乙");
    EXPECT_EQ(找(乙)->类名, "ChatWnd");
    const auto 乙标识 = 找(乙)->句柄;
    EXPECT_TRUE(桌面.是窗口(乙标识));
    DestroyWindow(乙);
    EXPECT_FALSE(桌面.是窗口(乙标识));
    DestroyWindow(甲);
}

TEST(Win32桌面, ClipboardCarriesChineseTextAsGbk) {
    类_Win32剪贴板 剪贴板;
    剪贴板.置文本("快3 第一行\r\n第二行");
    EXPECT_EQ(剪贴板.取文本(), "快3 第一行\r\n第二行");
    // What another program reads as CF_TEXT is the GBK bytes.
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE 数据 = GetClipboardData(CF_TEXT);
    ASSERT_NE(数据, nullptr);
    const std::string 字节 = static_cast<const char*>(GlobalLock(数据));
    GlobalUnlock(数据);
    CloseClipboard();
    EXPECT_EQ(字节, "\xBF\xEC"
                    "3 \xB5\xDA\xD2\xBB\xD0\xD0\r\n\xB5\xDA\xB6\xFE\xD0\xD0");
}

// The clipboard's text as a messenger reads it: Unicode, made from the ANSI text, in UTF-8.
std::optional<std::string> 另读剪贴板() {
    if (!OpenClipboard(nullptr)) {
        return std::nullopt;
    }
    std::optional<std::string> 结果;
    if (HANDLE 数据 = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* 文本 = static_cast<const wchar_t*>(GlobalLock(数据))) {
            const int 长 = WideCharToMultiByte(CP_UTF8, 0, 文本, -1, nullptr, 0, nullptr, nullptr);
            结果 = std::string(static_cast<std::size_t>(长), '\0');
            WideCharToMultiByte(CP_UTF8, 0, 文本, -1, 结果->data(), 长, nullptr, nullptr);
            结果->pop_back(); // the terminating NUL
            GlobalUnlock(数据);
        }
    }
    CloseClipboard();
    return 结果;
}

TEST(Win32剪贴板, PendingTextCountsAsFetchedOnlyOnceAnotherThreadAsksForIt) {
    类_Win32剪贴板 剪贴板;
    int 取走 = 0;
    ASSERT_TRUE(剪贴板.置待取文本("快3 计划一", [&] { ++取走; }));
    // Our own look neither fails nor counts as the paste.
    EXPECT_EQ(剪贴板.取文本(), "快3 计划一");
    EXPECT_TRUE(剪贴板.归本程序());
    运行消息直到([] { return false; }, 300ms);
    EXPECT_EQ(取走, 0) << "nobody asked";

    // The reader waits inside GetClipboardData until the message loop hands the text over; the
    // word comes from the loop after that.
    std::optional<std::string> 读到;
    std::thread 读者([&] { 读到 = 另读剪贴板(); });
    EXPECT_TRUE(运行消息直到([&] { return 取走 > 0; }, 10s));
    读者.join();
    EXPECT_EQ(读到, "快3 计划一");
    EXPECT_EQ(取走, 1);
    EXPECT_EQ(剪贴板.取文本(), "快3 计划一");
}

TEST(Win32剪贴板, PendingTextReplacedBeforeAnyoneAskedWasNotFetched) {
    类_Win32剪贴板 剪贴板, 别人;
    bool 取走 = false;
    剪贴板.置待取文本("计划一", [&] { 取走 = true; });
    别人.置文本("别人复制的");
    EXPECT_FALSE(剪贴板.归本程序());
    EXPECT_EQ(另读剪贴板(), "别人复制的");
    运行消息直到([] { return false; }, 100ms);
    EXPECT_FALSE(取走);
}

// Every format in global memory comes back as it was: a picture as its bitmap, beside text.
TEST(Win32剪贴板, WholeContentComesBackWithEveryFormat) {
    类_Win32剪贴板 剪贴板;
    const UINT 网页 = RegisterClipboardFormatW(L"HTML Format");
    const std::string 位图(sizeof(BITMAPINFOHEADER) + 4, '\x7f');
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    for (const auto& [格式, 字节] :
         {std::pair<UINT, std::string>{CF_DIB, 位图}, {网页, std::string("<b>K3</b>")}}) {
        HGLOBAL 内存 = GlobalAlloc(GMEM_MOVEABLE, 字节.size());
        std::memcpy(GlobalLock(内存), 字节.data(), 字节.size());
        GlobalUnlock(内存);
        SetClipboardData(格式, 内存);
    }
    CloseClipboard();
    const std::optional<剪贴板内容> 原样 = 剪贴板.取全部();
    ASSERT_TRUE(原样);
    剪贴板.置文本("计划一");
    ASSERT_TRUE(剪贴板.置全部(*原样));
    const std::optional<剪贴板内容> 之后 = 剪贴板.取全部();
    ASSERT_TRUE(之后);
    const auto 有 = [&](UINT 格式, const std::string& 字节) {
        return std::ranges::any_of(之后->格式, [&](const auto& 项) {
            return 项.first == std::to_string(格式) && 项.second.starts_with(字节);
        });
    };
    EXPECT_TRUE(有(CF_DIB, 位图));
    EXPECT_TRUE(有(网页, "<b>K3</b>"));
}

TEST(Win32剪贴板, TextStaysOnTheClipboardAfterTheObjectIsGone) {
    struct 例 {
        const char* 名;
        void (*放)(类_Win32剪贴板&);
        const char* 期望;
    };
    const 例 例表[] = {
        {"pending, rendered as the owner goes",
         [](类_Win32剪贴板& 甲) { 甲.置待取文本("快3 计划二", {}); }, "快3 计划二"},
        {"put back after a pending one was fetched",
         [](类_Win32剪贴板& 甲) {
             bool 取走 = false;
             甲.置待取文本("计划二", [&] { 取走 = true; });
             std::thread 读者([] { 另读剪贴板(); });
             运行消息直到([&] { return 取走; }, 10s);
             读者.join();
             甲.置文本("用户的文字");
         },
         "用户的文字"},
    };
    for (const 例& e : 例表) {
        {
            类_Win32剪贴板 甲;
            e.放(甲);
        }
        EXPECT_EQ(另读剪贴板(), e.期望) << e.名;
        EXPECT_EQ(类_Win32剪贴板().取文本(), e.期望) << e.名;
    }
}

} // namespace
} // namespace k3
