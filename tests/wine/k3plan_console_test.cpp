// k3plan.exe writing to a console of code page 936, read back from the console's screen buffer:
// the characters must be the ones it writes as UTF-8 bytes to a file.
#include "text/code_page_win32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// A path the build names, as Windows reads it (under Wine a POSIX path lies on drive Z:).
std::wstring Windows路径(std::string 路径) {
    for (char& c : 路径) {
        c = c == '/' ? '\\' : c;
    }
    return k3::宽化(路径.starts_with('\\') ? "Z:" + 路径 : 路径);
}

constexpr SHORT 宽 = 160;
constexpr SHORT 高 = 600;

class 控制台输出 : public ::testing::Test {
protected:
    void SetUp() override {
        // A console of the test's own to hold the screen buffer (a window under Wine, which gives
        // a process started without one a console whose code page cannot be set); the test's own
        // output stays where it went.
        const HANDLE 输出 = GetStdHandle(STD_OUTPUT_HANDLE);
        const HANDLE 错误 = GetStdHandle(STD_ERROR_HANDLE);
        FreeConsole();
        ASSERT_TRUE(AllocConsole()) << GetLastError();
        SetStdHandle(STD_OUTPUT_HANDLE, 输出);
        SetStdHandle(STD_ERROR_HANDLE, 错误);
        原代码页_ = GetConsoleOutputCP();
        ASSERT_TRUE(SetConsoleOutputCP(936)) << GetLastError();
        SECURITY_ATTRIBUTES 可继承{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        屏幕_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, &可继承,
                                          CONSOLE_TEXTMODE_BUFFER, nullptr);
        ASSERT_NE(屏幕_, INVALID_HANDLE_VALUE) << GetLastError();
        ASSERT_TRUE(SetConsoleScreenBufferSize(屏幕_, {宽, 高})) << GetLastError();
    }
    void TearDown() override {
        if (屏幕_ != INVALID_HANDLE_VALUE) {
            CloseHandle(屏幕_);
        }
        if (原代码页_ != 0) {
            SetConsoleOutputCP(原代码页_);
        }
    }

    // Runs k3plan.exe with its standard output and error on `输出` and waits for it.
    static DWORD 运行(const std::wstring& 参数, HANDLE 输出) {
        std::wstring 命令行 = L"\"" + Windows路径(K3PLAN_EXE) + L"\" " + 参数;
        STARTUPINFOW 启动{};
        启动.cb = sizeof 启动;
        启动.dwFlags = STARTF_USESTDHANDLES;
        启动.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        启动.hStdOutput = 输出;
        启动.hStdError = 输出;
        PROCESS_INFORMATION 进程{};
        if (!CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                            &启动, &进程)) {
            ADD_FAILURE() << "CreateProcessW: " << GetLastError();
            return 999;
        }
        WaitForSingleObject(进程.hProcess, 60000);
        DWORD 退出码 = 999;
        GetExitCodeProcess(进程.hProcess, &退出码);
        CloseHandle(进程.hThread);
        CloseHandle(进程.hProcess);
        return 退出码;
    }

    // The screen buffer's rows that hold anything, trailing blanks cut.
    std::vector<std::wstring> 屏幕行() const {
        std::vector<std::wstring> 行;
        for (SHORT y = 0; y < 高; ++y) {
            std::wstring 这行(宽, L' ');
            DWORD 读到 = 0;
            ReadConsoleOutputCharacterW(屏幕_, 这行.data(), 宽, {0, y}, &读到);
            这行.resize(读到);
            这行.erase(这行.find_last_not_of(L' ') + 1);
            行.push_back(这行);
        }
        while (!行.empty() && 行.back().empty()) {
            行.pop_back();
        }
        return 行;
    }

    // What the same run writes to a file, as UTF-16 lines.
    static std::vector<std::wstring> 文件所得行(const std::wstring& 参数) {
        wchar_t 临时目录[MAX_PATH];
        GetTempPathW(MAX_PATH, 临时目录);
        const std::wstring 文件 = std::wstring(临时目录) + L"k3plan_console_test.out";
        SECURITY_ATTRIBUTES 可继承{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE 句柄 = CreateFileW(文件.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &可继承,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(句柄, INVALID_HANDLE_VALUE);
        运行(参数, 句柄);
        CloseHandle(句柄);
        std::ifstream 读(std::filesystem::path(文件), std::ios::binary);
        std::ostringstream 字节;
        字节 << 读.rdbuf();
        DeleteFileW(文件.c_str());
        std::vector<std::wstring> 行;
        std::wistringstream 流(k3::宽化(字节.str()));
        for (std::wstring 这行; std::getline(流, 这行, L'\n');) {
            if (!这行.empty() && 这行.back() == L'\r') {
                这行.pop_back();
            }
            这行.erase(这行.find_last_not_of(L' ') + 1);
            行.push_back(这行);
        }
        while (!行.empty() && 行.back().empty()) {
            行.pop_back();
        }
        return 行;
    }

    UINT 原代码页_ = 0;
    HANDLE 屏幕_ = INVALID_HANDLE_VALUE;
};

TEST_F(控制台输出, PlanTextsAndHelpShowInChineseOnACodePage936Console) {
    const std::wstring 参数表[] = {
        L"--history \"" + Windows路径(K3_HISTORY_FILE) + L"\" --play 和值大小 --play 个位定2码",
        L"--help",
        L"--history \"" + Windows路径(K3_HISTORY_FILE) + L"\" --planner 无此人",
    };
    for (const std::wstring& 参数 : 参数表) {
        const std::vector<std::wstring> 预期 = 文件所得行(参数);
        ASSERT_FALSE(预期.empty());
        // A fresh screen for each run, cursor at the top.
        DWORD 写 = 0;
        FillConsoleOutputCharacterW(屏幕_, L' ', 宽 * 高, {0, 0}, &写);
        SetConsoleCursorPosition(屏幕_, {0, 0});
        运行(参数, 屏幕_);
        const std::vector<std::wstring> 屏幕 = 屏幕行();
        ASSERT_EQ(屏幕.size(), 预期.size()) << k3::窄化(参数);
        for (std::size_t i = 0; i < 预期.size(); ++i) {
            EXPECT_EQ(k3::窄化(屏幕[i]), k3::窄化(预期[i])) << k3::窄化(参数) << " line " << i;
        }
    }
}

} // namespace
