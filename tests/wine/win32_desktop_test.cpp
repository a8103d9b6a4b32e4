// The Win32 desktop backend on Wine's desktop: windows with Chinese titles are listed with their
// titles read through the ANSI code page (GBK), and the clipboard carries GBK text both ways.
#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace k3 {
namespace {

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

} // namespace
} // namespace k3
