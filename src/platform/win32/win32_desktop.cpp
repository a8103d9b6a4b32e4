// Win32 desktop backend: EnumWindows, the "A" text functions, keybd_event, and the clipboard's
// formats, CF_TEXT put at once or rendered on request.
#include "platform/win32/win32_desktop.h"

#include "platform/window_title.h"
#include "text/code_page_win32.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace k3 {
namespace {

HWND 到HWND(窗口标识 句柄) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(句柄));
}

窗口标识 到标识(HWND 窗口) {
    return static_cast<窗口标识>(reinterpret_cast<std::uintptr_t>(窗口));
}

// Text between the system's ANSI code page (GBK on a Chinese system) and UTF-8.
std::string 转换(std::string_view 文本, UINT 来源页, UINT 目标页) {
    return 窄化(宽化(文本, 来源页), 目标页);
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

// Opened for a window of ours: Wine hands a clipboard opened without a window to the next opener
// without one, even in the middle of a paste that is reading it.
bool 打开剪贴板(HWND 所有者) {
    return OpenClipboard(所有者) != 0;
}

// Formats whose data is a handle of another kind than global memory, or that only their owner
// understands: they cannot be copied as bytes.
bool 可存格式(UINT 格式) {
    switch (格式) {
    case CF_BITMAP:
    case CF_METAFILEPICT:
    case CF_PALETTE:
    case CF_ENHMETAFILE:
    case CF_OWNERDISPLAY:
    case CF_DSPBITMAP:
    case CF_DSPMETAFILEPICT:
    case CF_DSPENHMETAFILE:
        return false;
    default:
        return !(格式 >= CF_PRIVATEFIRST && 格式 <= CF_GDIOBJLAST);
    }
}

void 交出字节(UINT 格式, const std::string& 字节) {
    if (HGLOBAL 内存 = GlobalAlloc(GMEM_MOVEABLE, 字节.size())) {
        if (void* 目标 = GlobalLock(内存)) {
            std::memcpy(目标, 字节.data(), 字节.size());
            GlobalUnlock(内存);
            if (SetClipboardData(格式, 内存) != nullptr) {
                return;
            }
        }
        GlobalFree(内存);
    }
}

// Posted to the owner window once a pending text was rendered: the word goes out from the
// message loop, after the render is done.
constexpr UINT 已取走消息 = WM_APP + 1;

// Hands a text in the ANSI code page to the clipboard, which the caller has open or is rendering
// into; the clipboard owns the memory from then on.
void 交出文本(const std::string& 本地) {
    if (HGLOBAL 内存 = GlobalAlloc(GMEM_MOVEABLE, 本地.size() + 1)) {
        auto* 目标 = static_cast<char*>(GlobalLock(内存));
        std::memcpy(目标, 本地.c_str(), 本地.size() + 1);
        GlobalUnlock(内存);
        if (SetClipboardData(CF_TEXT, 内存) == nullptr) {
            GlobalFree(内存);
        }
    }
}

constexpr wchar_t 所有者类名[] = L"K3剪贴板所有者";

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

struct 类_Win32剪贴板::窗口过程 {
    static LRESULT CALLBACK 处理(HWND 窗口, UINT 消息, WPARAM 参数1, LPARAM 参数2) {
        auto* 剪贴板 = reinterpret_cast<类_Win32剪贴板*>(GetWindowLongPtrW(窗口, GWLP_USERDATA));
        if (剪贴板 == nullptr) {
            return DefWindowProcW(窗口, 消息, 参数1, 参数2);
        }
        switch (消息) {
        case WM_RENDERFORMAT:
            // The asking program has the clipboard open; the owner only hands the data over.
            if (参数1 == CF_TEXT && 剪贴板->状态_ == 待取状态::待取) {
                交出文本(剪贴板->待取文本_);
                剪贴板->状态_ = 待取状态::已取;
                PostMessageW(窗口, 已取走消息, 0, 0);
            }
            return 0;
        case 已取走消息:
            if (剪贴板->状态_ == 待取状态::已取 && 剪贴板->取走后_) {
                std::exchange(剪贴板->取走后_, nullptr)();
            }
            return 0;
        case WM_RENDERALLFORMATS:
            // The window is going: what is still pending stays on the clipboard as data.
            if (OpenClipboard(窗口)) {
                if (GetClipboardOwner() == 窗口 && 剪贴板->状态_ == 待取状态::待取) {
                    交出文本(剪贴板->待取文本_);
                }
                CloseClipboard();
            }
            return 0;
        case WM_DESTROYCLIPBOARD:
            // Replaced before anyone asked: a paste now reads whatever replaced it.
            if (剪贴板->状态_ == 待取状态::待取) {
                剪贴板->状态_ = 待取状态::未取;
                剪贴板->取走后_ = nullptr;
            }
            return 0;
        default:
            return DefWindowProcW(窗口, 消息, 参数1, 参数2);
        }
    }
};

类_Win32剪贴板::类_Win32剪贴板() {
    WNDCLASSW 类{};
    类.lpfnWndProc = 窗口过程::处理;
    类.hInstance = GetModuleHandleW(nullptr);
    类.lpszClassName = 所有者类名;
    RegisterClassW(&类); // the second object's registration fails harmlessly
    所有者_ = CreateWindowExW(0, 所有者类名, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              类.hInstance, nullptr);
    if (所有者_ != nullptr) {
        SetWindowLongPtrW(所有者_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
}

// Destroying the owner renders what is still pending (WM_RENDERALLFORMATS), so no text put here
// goes missing with this object.
类_Win32剪贴板::~类_Win32剪贴板() {
    if (所有者_ != nullptr) {
        DestroyWindow(所有者_);
    }
}

std::optional<std::string> 类_Win32剪贴板::取文本() {
    if (!打开剪贴板(所有者_)) {
        return std::nullopt;
    }
    std::optional<std::string> 结果;
    if (所有者_ != nullptr && GetClipboardOwner() == 所有者_ && 状态_ == 待取状态::待取) {
        // Our own pending text, read without rendering it: a render here would look like the
        // paste the delivery waits for.
        结果 = 转换(待取文本_, CP_ACP, CP_UTF8);
    } else if (HANDLE 数据 = GetClipboardData(CF_TEXT)) {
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
    if (!打开剪贴板(所有者_)) {
        return;
    }
    EmptyClipboard();
    状态_ = 待取状态::无;
    取走后_ = nullptr;
    交出文本(本地);
    CloseClipboard();
}

std::optional<剪贴板内容> 类_Win32剪贴板::取全部() {
    if (!打开剪贴板(所有者_)) {
        return std::nullopt;
    }
    剪贴板内容 内容;
    for (UINT 格式 = EnumClipboardFormats(0); 格式 != 0; 格式 = EnumClipboardFormats(格式)) {
        if (!可存格式(格式)) {
            continue;
        }
        if (所有者_ != nullptr && GetClipboardOwner() == 所有者_ && 状态_ == 待取状态::待取 &&
            格式 == CF_TEXT) {
            // Our own pending text, read without rendering it.
            内容.格式.emplace_back(std::to_string(格式), 待取文本_ + '\0');
            continue;
        }
        HANDLE 数据 = GetClipboardData(格式);
        const SIZE_T 大小 = 数据 != nullptr ? GlobalSize(数据) : 0;
        const void* 字节 = 大小 > 0 ? GlobalLock(数据) : nullptr;
        if (字节 != nullptr) {
            内容.格式.emplace_back(std::to_string(格式),
                                   std::string(static_cast<const char*>(字节), 大小));
            GlobalUnlock(数据);
        }
    }
    CloseClipboard();
    return 内容;
}

bool 类_Win32剪贴板::置全部(const 剪贴板内容& 内容) {
    if (!打开剪贴板(所有者_)) {
        return false;
    }
    EmptyClipboard();
    状态_ = 待取状态::无;
    取走后_ = nullptr;
    for (const auto& [格式, 字节] : 内容.格式) {
        交出字节(static_cast<UINT>(std::stoul(格式)), 字节);
    }
    CloseClipboard();
    return true;
}

bool 类_Win32剪贴板::置待取文本(const std::string& 文本, std::function<void()> 取走后) {
    // Without a window to offer it from, the text goes on at once and no fetch can be seen.
    if (所有者_ == nullptr) {
        置文本(文本);
        状态_ = 待取状态::未取;
        return true;
    }
    if (!打开剪贴板(所有者_)) {
        return false;
    }
    const bool 已清空 = EmptyClipboard() != 0;
    if (已清空) {
        待取文本_ = 转换(文本, CP_UTF8, CP_ACP);
        状态_ = 待取状态::待取;
        取走后_ = std::move(取走后);
        SetClipboardData(CF_TEXT, nullptr);
    }
    CloseClipboard();
    return 已清空;
}

bool 类_Win32剪贴板::归本程序() {
    return 所有者_ != nullptr && GetClipboardOwner() == 所有者_;
}

} // namespace k3
