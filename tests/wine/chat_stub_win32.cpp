// A stand-in for messengers' chat windows on Windows, for the broadcast tests:
//   chat_stub_win32 [--paste-delay MS] OUTPUT CLASS TITLE enter|ctrl-enter [OUTPUT CLASS ...]...
// opens one visible top-level window per group of four. A window pastes the clipboard's text on
// Ctrl+V, MS milliseconds late when given (a busy messenger), sends its input on its send key (the
// other one of Enter and Ctrl+Enter inserts a line feed), selects all on Ctrl+A and erases on
// Backspace. Each message sent is appended to OUTPUT as UTF-8 followed by "\x1e"; each key pressed
// is appended to OUTPUT.keys as one line. The program ends when its last window is closed.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <fstream>
#include <map>
#include <string>

namespace {

struct 窗口状态 {
    std::wstring 输出;
    bool 回车发送 = false;
    std::string 输入;
    bool 全选 = false;
};

std::map<HWND, 窗口状态> 窗口表;
DWORD 粘贴延迟毫秒 = 0;

std::string 到UTF8(const wchar_t* 文本, int 长) {
    const int 字节数 = WideCharToMultiByte(CP_UTF8, 0, 文本, 长, nullptr, 0, nullptr, nullptr);
    std::string 结果(static_cast<std::size_t>(字节数), '\0');
    WideCharToMultiByte(CP_UTF8, 0, 文本, 长, 结果.data(), 字节数, nullptr, nullptr);
    return 结果;
}

void 追加(const std::wstring& 路径, const std::string& 文本) {
    std::ofstream(路径.c_str(), std::ios::app | std::ios::binary) << 文本;
}

// The clipboard's text as a messenger takes it: Unicode, which Windows makes from the ANSI text
// a program put there.
std::string 取剪贴板() {
    std::string 结果;
    if (!OpenClipboard(nullptr)) {
        return 结果;
    }
    if (HANDLE 数据 = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* 文本 = static_cast<const wchar_t*>(GlobalLock(数据))) {
            结果 = 到UTF8(文本, static_cast<int>(wcslen(文本)));
            GlobalUnlock(数据);
        }
    }
    CloseClipboard();
    return 结果;
}

std::string 键名(WPARAM 键) {
    switch (键) {
    case VK_RETURN:
        return "Return";
    case VK_BACK:
        return "BackSpace";
    case VK_CONTROL:
        return "Control";
    default:
        return 键 >= 'A' && 键 <= 'Z' ? std::string(1, static_cast<char>(键)) : "?";
    }
}

void 按键(窗口状态& 状态, WPARAM 键) {
    const bool 控制 = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    追加(状态.输出 + L".keys", (控制 && 键 != VK_CONTROL ? "Ctrl+" : "") + 键名(键) + "\n");
    if (键 == VK_CONTROL) {
        return;
    }
    const bool 全选 = 状态.全选;
    状态.全选 = false;
    if (控制 && 键 == 'V') {
        Sleep(粘贴延迟毫秒);
        状态.输入 += 取剪贴板();
    } else if (键 == VK_RETURN) {
        if (控制 != 状态.回车发送) {
            std::string 消息 = 状态.输入;
            while (!消息.empty() && 消息.back() == '\n') { // messengers drop trailing line feeds
                消息.pop_back();
            }
            if (!消息.empty()) {
                追加(状态.输出, 消息 + "\x1e");
            }
            状态.输入.clear();
        } else {
            状态.输入 += '\n';
        }
    } else if (控制 && 键 == 'A') {
        状态.全选 = true;
    } else if (键 == VK_BACK) {
        if (全选) {
            状态.输入.clear();
        } else if (!状态.输入.empty()) {
            状态.输入.pop_back();
        }
    }
}

LRESULT CALLBACK 窗口过程(HWND 窗口, UINT 消息, WPARAM 参数1, LPARAM 参数2) {
    const auto 状态 = 窗口表.find(窗口);
    if (消息 == WM_KEYDOWN && 状态 != 窗口表.end()) {
        按键(状态->second, 参数1);
        return 0;
    }
    if (消息 == WM_DESTROY && 状态 != 窗口表.end()) {
        窗口表.erase(状态);
        if (窗口表.empty()) {
            PostQuitMessage(0);
        }
    }
    return DefWindowProcW(窗口, 消息, 参数1, 参数2);
}

} // namespace

int main() {
    int 参数数 = 0;
    wchar_t** 参数 = CommandLineToArgvW(GetCommandLineW(), &参数数);
    int 首个 = 1;
    if (参数 != nullptr && 参数数 > 2 && std::wstring(参数[1]) == L"--paste-delay") {
        粘贴延迟毫秒 = static_cast<DWORD>(std::wcstoul(参数[2], nullptr, 10));
        首个 = 3;
    }
    if (参数 == nullptr || 参数数 < 首个 + 4 || (参数数 - 首个) % 4 != 0) {
        return 2;
    }
    const HINSTANCE 实例 = GetModuleHandleW(nullptr);
    for (int i = 首个; i < 参数数; i += 4) {
        WNDCLASSW 类{};
        类.lpfnWndProc = 窗口过程;
        类.hInstance = 实例;
        类.lpszClassName = 参数[i + 1];
        RegisterClassW(&类); // a class named twice is registered once
        // Captionless and shown without activation: Wine waits two seconds for a window manager
        // whenever a window it counts as managed is hidden or destroyed, and there is none.
        const HWND 窗口 = CreateWindowExW(0, 参数[i + 1], 参数[i + 2], WS_POPUP | WS_BORDER, 40 * i,
                                          40 * i, 300, 200, nullptr, nullptr, 实例, nullptr);
        if (窗口 == nullptr) {
            return 1;
        }
        窗口表[窗口] = {参数[i], std::wstring(参数[i + 3]) == L"enter", {}, false};
        ShowWindow(窗口, SW_SHOWNOACTIVATE);
    }
    LocalFree(参数);
    MSG 消息;
    while (GetMessageW(&消息, nullptr, 0, 0) > 0) {
        DispatchMessageW(&消息);
    }
    return 0;
}
