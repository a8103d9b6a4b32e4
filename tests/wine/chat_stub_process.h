// The stand-in chat program, chat_stub_win32.exe beside the running test, in a process of its own.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace k3::测试 {

class 类_聊天替身进程 {
public:
    类_聊天替身进程() = default;
    ~类_聊天替身进程() { 结束(); }
    类_聊天替身进程(const 类_聊天替身进程&) = delete;
    类_聊天替身进程& operator=(const 类_聊天替身进程&) = delete;

    // Starts it with each of `参数` quoted; false when it could not be started.
    bool 启动(const std::vector<std::wstring>& 参数) {
        wchar_t 本程序[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, 本程序, MAX_PATH);
        const auto 替身 = std::filesystem::path(本程序).parent_path() / "chat_stub_win32.exe";
        std::wstring 命令行 = L"\"" + 替身.wstring() + L"\"";
        for (const std::wstring& 参 : 参数) {
            命令行 += L" \"" + 参 + L"\"";
        }
        STARTUPINFOW 启动信息{};
        启动信息.cb = sizeof 启动信息;
        return CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &启动信息, &进程_) != FALSE;
    }

    // Ended, not closed: the windows a broadcast activated would each take Wine two seconds to
    // close without a window manager. Its files can be removed afterwards.
    void 结束() {
        if (进程_.hProcess == nullptr) {
            return;
        }
        TerminateProcess(进程_.hProcess, 0);
        WaitForSingleObject(进程_.hProcess, 5000);
        CloseHandle(进程_.hProcess);
        CloseHandle(进程_.hThread);
        进程_ = {};
    }

private:
    PROCESS_INFORMATION 进程_{};
};

} // namespace k3::测试
