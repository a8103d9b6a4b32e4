// Win32 desktop backend: EnumWindows, the "A" text functions, keybd_event and CF_TEXT.
#include "platform/win32/win32_desktop.h"

#include "platform/window_title.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace k3 {
namespace {

HWND 到HWND(窗口标识 句柄) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(句柄));
}

窗口标识 到标识(HWND 窗口) {
    return static_cast<窗口标识>(reinterpret_cast<std::uintptr_t>(窗口));
}

// Text between the system's ANSI code page (GBK on a Chinese system) and UTF-8.
std::string 转换(const std::string& 文本, UINT 来源页, UINT 目标页) {
    if (文本.empty()) {
        return {};
    }
    const int 宽长 =
        MultiByteToWideChar(来源页, 0, 文本.data(), static_cast<int>(文本.size()), nullptr, 0);
    std::wstring 宽(static_cast<std::size_t>(宽长), L'\0');
    MultiByteToWideChar(来源页, 0, 文本.data(), static_cast<int>(文本.size()), 宽.data(), 宽长);
    const int 长 = WideCharToMultiByte(目标页, 0, 宽.data(), 宽长, nullptr, 0, nullptr, nullptr);
    std::string 结果(static_cast<std::size_t>(长), '\0');
    WideCharToMultiByte(目标页, 0, 宽.data(), 宽长, 结果.data(), 长, nullptr, nullptr);
    return 结果;
}

std::string 标题(HWND 窗口) {
    char 缓冲[255] = {};
    GetWindowTextA(窗口, 缓冲, sizeof 缓冲);
    return 规整窗口标题(转换(缓冲, CP_ACP, CP_UTF8));
}

std::string 类名(HWND 窗口) {
    char 缓冲[255] = {};
    GetClassNameA(窗口, 缓冲, sizeof 缓冲);
    return 缓冲;
}

BOOL CALLBACK 枚举窗口回调(HWND 窗口, LPARAM 参数) {
    if (窗口 != nullptr) {
        reinterpret_cast<std::vector<顶层窗口>*>(参数)->push_back(
            {到标识(窗口), 标题(窗口), 类名(窗口)});
    }
    return TRUE;
}

bool 打开剪贴板() {
    // Another program may hold the clipboard for a moment.
    for (int 次 = 0; 次 < 10; ++次) {
        if (OpenClipboard(nullptr)) {
            return true;
        }
        Sleep(5);
    }
    return false;
}

} // namespace

std::vector<顶层窗口> 类_Win32桌面窗口::枚举顶层窗口() {
    std::vector<顶层窗口> 结果;
    EnumWindows(枚举窗口回调, reinterpret_cast<LPARAM>(&结果));
    return 结果;
}

std::string 类_Win32桌面窗口::取标题(窗口标识 句柄) {
    return 标题(到HWND(句柄));
}

bool 类_Win32桌面窗口::是窗口(窗口标识 句柄) {
    return 句柄 != 0 && IsWindow(到HWND(句柄));
}

void 类_Win32桌面窗口::置顶(窗口标识 句柄) {
    BringWindowToTop(到HWND(句柄));
}

void 类_Win32桌面窗口::置前台(窗口标识 句柄) {
    SetForegroundWindow(到HWND(句柄));
}

bool 类_Win32桌面窗口::是前台窗口(窗口标识 句柄) {
    return 句柄 != 0 && GetForegroundWindow() == 到HWND(句柄);
}

void 类_Win32桌面窗口::显示窗口(窗口标识 句柄, bool 显示) {
    ShowWindow(到HWND(句柄), 显示 ? SW_SHOWNORMAL : SW_HIDE);
}

void 类_Win32键盘::按键组合(std::span<const std::uint8_t> 键) {
    for (std::uint8_t 码 : 键) {
        keybd_event(码, 0, 0, 0);
    }
    for (std::uint8_t 码 : 键) {
        keybd_event(码, 0, KEYEVENTF_KEYUP, 0);
    }
}

std::optional<std::string> 类_Win32剪贴板::取文本() {
    if (!打开剪贴板()) {
        return std::nullopt;
    }
    std::optional<std::string> 结果;
    if (HANDLE 数据 = GetClipboardData(CF_TEXT)) {
        if (const auto* 文本 = static_cast<const char*>(GlobalLock(数据))) {
            结果 = 转换(文本, CP_ACP, CP_UTF8);
            GlobalUnlock(数据);
        }
    }
    CloseClipboard();
    return 结果;
}

void 类_Win32剪贴板::置文本(const std::string& 文本) {
    const std::string 本地 = 转换(文本, CP_UTF8, CP_ACP);
    if (!打开剪贴板()) {
        return;
    }
    EmptyClipboard();
    if (HGLOBAL 内存 = GlobalAlloc(GMEM_MOVEABLE, 本地.size() + 1)) {
        auto* 目标 = static_cast<char*>(GlobalLock(内存));
        std::memcpy(目标, 本地.c_str(), 本地.size() + 1);
        GlobalUnlock(内存);
        if (SetClipboardData(CF_TEXT, 内存) == nullptr) {
            GlobalFree(内存);
        }
    }
    CloseClipboard();
}

void 类_Win32等待::等待(int 毫秒) {
    Sleep(static_cast<DWORD>(毫秒 > 0 ? 毫秒 : 0));
}

} // namespace k3
