// Whole files on Windows through the wide functions, so that UTF-8 paths outside the ANSI code
// page work; replacement through ReplaceFileW, which keeps the old file's attributes.
#include "platform/file.h"

#include "text/code_page_win32.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace k3 {
namespace {

// Closes a file handle when it goes out of scope.
class 文件句柄 {
public:
    explicit 文件句柄(HANDLE h) : h_(h) {}
    ~文件句柄() {
        if (有效()) {
            CloseHandle(h_);
        }
    }
    文件句柄(const 文件句柄&) = delete;
    文件句柄& operator=(const 文件句柄&) = delete;
    bool 有效() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool 关闭() {
        const bool 成功 = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return 成功;
    }

private:
    HANDLE h_;
};

bool 写全部(HANDLE 文件, std::string_view 字节) {
    while (!字节.empty()) {
        const DWORD 块 = 字节.size() > 0x10000000u ? 0x10000000u : static_cast<DWORD>(字节.size());
        DWORD 写出 = 0;
        if (!WriteFile(文件, 字节.data(), 块, &写出, nullptr) || 写出 == 0) {
            return false;
        }
        字节.remove_prefix(写出);
    }
    return true;
}

} // namespace

std::optional<std::string> 读整个文件(const std::string& 路径) {
    文件句柄 文件(CreateFileW(宽化(路径).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!文件.有效()) {
        return std::nullopt;
    }
    std::string 内容;
    char 块[4096];
    for (;;) {
        DWORD 读到 = 0;
        if (!ReadFile(文件.get(), 块, sizeof 块, &读到, nullptr)) {
            return std::nullopt;
        }
        if (读到 == 0) {
            return 内容;
        }
        内容.append(块, 读到);
    }
}

std::optional<std::string> 读普通文件(const std::string& 路径, std::size_t 上限) {
    文件句柄 文件(CreateFileW(宽化(路径).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER 大小{};
    // A pipe or a device is no settings file: only what lies on a disk is read.
    if (!文件.有效() || GetFileType(文件.get()) != FILE_TYPE_DISK ||
        !GetFileSizeEx(文件.get(), &大小) ||
        static_cast<unsigned long long>(大小.QuadPart) > 上限) {
        return std::nullopt;
    }
    std::string 内容;
    char 块[4096];
    for (;;) {
        DWORD 读到 = 0;
        if (!ReadFile(文件.get(), 块, sizeof 块, &读到, nullptr) || 内容.size() + 读到 > 上限) {
            return std::nullopt;
        }
        if (读到 == 0) {
            return 内容;
        }
        内容.append(块, 读到);
    }
}

// Links are rare on Windows and ReplaceFileW writes through none of them: the path is the file.
std::string 链接终点(const std::string& 路径) {
    return 路径;
}

bool 是只读文件(const std::string& 路径) {
    const DWORD 属性 = GetFileAttributesW(宽化(路径).c_str());
    return 属性 != INVALID_FILE_ATTRIBUTES && (属性 & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (属性 & FILE_ATTRIBUTE_READONLY) != 0;
}

void 清除残留临时文件(const std::string& 路径) {
    const std::wstring 前缀 = 宽化(路径) + L".new-";
    const auto 斜杠 = 前缀.find_last_of(L"\\/");
    const std::wstring 目录 = 斜杠 == std::wstring::npos ? L"" : 前缀.substr(0, 斜杠 + 1);
    WIN32_FIND_DATAW 项;
    HANDLE 查找 = FindFirstFileW((前缀 + L"*").c_str(), &项);
    if (查找 == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::wstring 名前缀 = 前缀.substr(目录.size());
    do {
        const std::wstring 名(项.cFileName);
        const std::wstring 号 = 名.substr(std::min(名.size(), 名前缀.size()));
        if (号.empty() || 号.size() > 9 ||
            号.find_first_not_of(L"0123456789") != std::wstring::npos) {
            continue;
        }
        const DWORD 进程号 = static_cast<DWORD>(std::stoul(号));
        HANDLE 进程 = 进程号 == GetCurrentProcessId()
                          ? nullptr
                          : OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, 进程号);
        DWORD 退出码 = 0;
        const bool 在运行 =
            进程号 == GetCurrentProcessId() ||
            (进程 != nullptr && GetExitCodeProcess(进程, &退出码) && 退出码 == STILL_ACTIVE);
        if (进程 != nullptr) {
            CloseHandle(进程);
        }
        if (!在运行) {
            DeleteFileW((目录 + 名).c_str());
        }
    } while (FindNextFileW(查找, &项));
    FindClose(查找);
}

bool 路径存在(const std::string& 路径) {
    return GetFileAttributesW(宽化(路径).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Windows has no executable mark: whether a file runs follows from its name.
bool 原子写文件(const std::string& 路径, std::string_view 字节, bool) {
    const std::wstring 目标 = 宽化(路径);
    const std::wstring 临时 = 目标 + L".new-" + std::to_wstring(GetCurrentProcessId());
    const DWORD 旧属性 = GetFileAttributesW(目标.c_str());
    {
        文件句柄 文件(CreateFileW(临时.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!文件.有效()) {
            return false;
        }
        const bool 成功 = 写全部(文件.get(), 字节) && FlushFileBuffers(文件.get());
        if (!文件.关闭() || !成功) {
            DeleteFileW(临时.c_str());
            return false;
        }
    }
    // The new file carries the old one's marks itself: not every ReplaceFileW keeps them.
    constexpr DWORD 保留属性 =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    if (旧属性 != INVALID_FILE_ATTRIBUTES && (旧属性 & 保留属性) != 0) {
        SetFileAttributesW(临时.c_str(), 旧属性 & 保留属性);
    }
    // ReplaceFileW needs a file to replace; MoveFileExW moves over nothing.
    const bool 成功 = 旧属性 != INVALID_FILE_ATTRIBUTES
                          ? ReplaceFileW(目标.c_str(), 临时.c_str(), nullptr,
                                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                          : MoveFileExW(临时.c_str(), 目标.c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!成功) {
        DeleteFileW(临时.c_str());
    }
    return 成功;
}

// Hidden is all the file keeps: a read-only mark that came with it (a copy off a CD, an
// archive, a user) would make every later replacement of the file fail.
bool 隐藏文件(const std::string& 路径) {
    return SetFileAttributesW(宽化(路径).c_str(), FILE_ATTRIBUTE_HIDDEN) != 0;
}

} // namespace k3
