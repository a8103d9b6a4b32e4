// Files and detached processes on Windows, through the wide functions so that UTF-8 paths and
// arguments outside the ANSI code page survive.
#include "platform/process.h"

#include "platform/file.h"
#include "platform/poll.h"
#include "text/code_page_win32.h"

#include <windows.h>

#include <tlhelp32.h>

namespace k3 {
namespace {

// Appends one argument so that the C runtime's splitting (CommandLineToArgvW's rules) gives it
// back unchanged: quotes around it when needed, backslashes doubled only before a quote.
void 添加参数(std::wstring& 命令行, std::wstring_view 参数) {
    if (!命令行.empty()) {
        命令行 += L' ';
    }
    if (!参数.empty() && 参数.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) {
        命令行 += 参数;
        return;
    }
    命令行 += L'"';
    std::size_t 反斜杠 = 0;
    for (wchar_t c : 参数) {
        if (c == L'\\') {
            ++反斜杠;
            continue;
        }
        命令行.append(c == L'"' ? 反斜杠 * 2 + 1 : 反斜杠, L'\\');
        反斜杠 = 0;
        命令行 += c;
    }
    命令行.append(反斜杠 * 2, L'\\');
    命令行 += L'"';
}

std::wstring 全路径(const std::wstring& 路径) {
    const DWORD 长 = GetFullPathNameW(路径.c_str(), 0, nullptr, nullptr);
    if (长 == 0) {
        return 路径;
    }
    std::wstring 出(长, L'\0');
    const DWORD 写出 = GetFullPathNameW(路径.c_str(), 长, 出.data(), nullptr);
    出.resize(写出 < 长 ? 写出 : 0);
    return 出;
}

bool 同一路径(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool 有进程在运行(const std::wstring& 可执行文件) {
    const HANDLE 快照 = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (快照 == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool 在运行 = false;
    PROCESSENTRY32W 项{};
    项.dwSize = sizeof 项;
    for (BOOL 有 = Process32FirstW(快照, &项); 有 && !在运行; 有 = Process32NextW(快照, &项)) {
        const HANDLE 进程 = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, 项.th32ProcessID);
        if (进程 == nullptr) {
            continue;
        }
        wchar_t 映像[MAX_PATH * 4];
        DWORD 长 = static_cast<DWORD>(std::size(映像));
        在运行 = QueryFullProcessImageNameW(进程, 0, 映像, &长) &&
                 同一路径(std::wstring_view(映像, 长), 可执行文件);
        CloseHandle(进程);
    }
    CloseHandle(快照);
    return 在运行;
}

class 类_Win32文件与进程 final : public 类_文件与进程 {
public:
    bool 文件存在(const std::string& 路径) override { return 路径存在(路径); }

    bool 删除文件(const std::string& 路径) override { return DeleteFileW(宽化(路径).c_str()) != 0; }

    bool 写可执行文件(const std::string& 路径, std::string_view 字节) override {
        return 原子写文件(路径, 字节, true);
    }

    bool 等待程序退出(const std::string& 程序路径, int 超时毫秒) override {
        const std::wstring 目标 = 全路径(宽化(程序路径));
        if (目标.empty() || GetFileAttributesW(目标.c_str()) == INVALID_FILE_ATTRIBUTES) {
            return true; // nothing there, so nothing runs it
        }
        return 轮询直到([&] { return !有进程在运行(目标); }, 超时毫秒);
    }

    // The program is named outright, so no search path decides what runs; it gets no console
    // and none of our handles, and lives on after we exit.
    bool 启动分离(const std::string& 程序, const std::vector<std::string>& 参数) override {
        const std::wstring 宽程序 = 宽化(程序);
        std::wstring 命令行;
        添加参数(命令行, 宽程序);
        for (const std::string& a : 参数) {
            添加参数(命令行, 宽化(a));
        }
        STARTUPINFOW 启动信息{};
        启动信息.cb = sizeof 启动信息;
        PROCESS_INFORMATION 进程信息{};
        if (!CreateProcessW(宽程序.c_str(), 命令行.data(), nullptr, nullptr, FALSE,
                            DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr,
                            &启动信息, &进程信息)) {
            return false;
        }
        CloseHandle(进程信息.hThread);
        CloseHandle(进程信息.hProcess);
        return true;
    }

    std::string 运行目录() override {
        std::wstring 路径(MAX_PATH, L'\0');
        for (;;) {
            const DWORD 长 =
                GetModuleFileNameW(nullptr, 路径.data(), static_cast<DWORD>(路径.size()));
            if (长 == 0) {
                return ".";
            }
            if (长 < 路径.size()) {
                路径.resize(长);
                break;
            }
            路径.resize(路径.size() * 2);
        }
        const auto 分隔 = 路径.find_last_of(L"\\/");
        return 分隔 == std::wstring::npos ? "." : 窄化(路径.substr(0, 分隔));
    }
};

} // namespace

std::unique_ptr<类_文件与进程> 新建系统文件与进程() {
    return std::make_unique<类_Win32文件与进程>();
}

std::string_view 可执行后缀() {
    return ".exe";
}

} // namespace k3
