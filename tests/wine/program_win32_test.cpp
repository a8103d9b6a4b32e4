// The Windows program as a user starts it: the built executable run from a folder of its own
// against the host's k3-draw-service (which `with_service` starts), filling its window after the
// start-up calls in their order, and taking an update that replaces the executable and starts the
// new build.
#include "platform/path_text.h"
#include "platform/poll.h"
#include "service_suite.h"
#include "tests/fakes/chat_stub_records.h"
#include "tests/fakes/scratch_dir.h"
#include "tests/wine/process_job.h"
#include "text/gbk.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace k3;
namespace fs = std::filesystem;

namespace {

const char* const 程序文件名 = "宸衡安徽快3计划全能版.exe";

class 程序进程夹具 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() { 启动服务(); }

    // The program and its settings file copied into a folder of their own, pointed at the
    // service, as a user unpacks the package.
    void SetUp() override {
        // The updater the program hands over to, and the build it starts, end with the test too.
        ASSERT_TRUE(测试::子进程随本进程结束());
        ASSERT_TRUE(服务->控制("/reset"));
        fs::copy_file(文本路径(K3_PROGRAM), 目录.路径 / 文本路径(程序文件名));
        fs::copy_file(文本路径(K3_PROGRAM_SETTINGS), 目录.路径 / "k3-service.conf");
        _putenv_s("K3_INIT_URL", 服务->主地址().c_str());
        _putenv_s("K3_INIT_FALLBACK_URL", 服务->备用地址().c_str());
    }
    void TearDown() override {
        if (进程_.hProcess != nullptr) {
            if (WaitForSingleObject(进程_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(进程_.hProcess, 1);
                WaitForSingleObject(进程_.hProcess, 5000);
            }
            CloseHandle(进程_.hProcess);
            CloseHandle(进程_.hThread);
        }
    }

    // Starts the program in its folder, its output going to a file there.
    void 启动(const std::wstring& 参数) {
        const fs::path 程序 = 目录.路径 / 文本路径(程序文件名);
        SECURITY_ATTRIBUTES 继承{sizeof 继承, nullptr, TRUE};
        HANDLE 输出 = CreateFileW((目录.路径 / "output.txt").c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, &继承, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(输出, INVALID_HANDLE_VALUE);
        std::wstring 命令行 = L"\"" + 程序.wstring() + L"\" " + 参数;
        STARTUPINFOW 启动信息{};
        启动信息.cb = sizeof 启动信息;
        启动信息.dwFlags = STARTF_USESTDHANDLES;
        启动信息.hStdOutput = 输出;
        启动信息.hStdError = 输出;
        const BOOL 成 = CreateProcessW(程序.c_str(), 命令行.data(), nullptr, nullptr, TRUE, 0,
                                       nullptr, 目录.路径.c_str(), &启动信息, &进程_);
        CloseHandle(输出);
        ASSERT_TRUE(成);
    }

    // Waits for the program to end on its own; its exit code, or -1 when it is still running.
    long 等结束(DWORD 毫秒) {
        if (WaitForSingleObject(进程_.hProcess, 毫秒) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD 码 = 0;
        GetExitCodeProcess(进程_.hProcess, &码);
        return static_cast<long>(码);
    }

    std::string 文件内容(const std::string& 名) const {
        return 测试::读记录文件(目录.路径 / 文本路径(名));
    }

    // Presses Enter in every visible top-level window of the program.
    void 按回车() const {
        EnumWindows(
            [](HWND 窗口, LPARAM 参数) -> BOOL {
                DWORD 进程号 = 0;
                GetWindowThreadProcessId(窗口, &进程号);
                if (进程号 == static_cast<DWORD>(参数) && IsWindowVisible(窗口)) {
                    PostMessageW(窗口, WM_KEYDOWN, VK_RETURN, 0x001C0001);
                    PostMessageW(窗口, WM_KEYUP, VK_RETURN, 0xC01C0001);
                }
                return TRUE;
            },
            static_cast<LPARAM>(进程_.dwProcessId));
    }

    fakes::测试目录 目录{"k3_exe_"};
    PROCESS_INFORMATION 进程_{};
};

TEST_F(程序进程夹具, StartsToAFilledWindowAfterTheStartUpCallsInOrder) {
    启动(L"--report-filled --screenshot window.png");
    // Longer than start-up can take with the shipped time-outs.
    ASSERT_EQ(等结束(120000), 0) << 文件内容("output.txt");
    EXPECT_NE(文件内容("output.txt").find("filled_at_ms "), std::string::npos)
        << 文件内容("output.txt");
    // Each named call is a key request, then the call: the connection, the newest issue number,
    // then the initial fetch, and behind it the archive's one request for the service's longer
    // past (the window is pictured a second after it is filled, long after that request).
    EXPECT_EQ(服务->调用顺序(),
              (std::vector<std::string>{"key", "init", "newphase", "key", "newestdraw", "key",
                                        "select_draw", "key", "select_draw"}));
    // A picture of the filled window, and the settings file the initial fetch writes, in GBK.
    EXPECT_GT(fs::file_size(目录.路径 / "window.png"), 20000u);
    EXPECT_EQ(文件内容("配置.ini"), 转GBK("[宸衡安徽快3全能版]\r\n公式期数=3\r\n"));
}

// The service announces a newer version and serves args_echo.exe, signed with the build's test
// key, as the new build: the program asks, hands over to the updater it carries, and ends; the
// updater replaces the executable and starts it (args_echo then writes "started" beside itself).
TEST_F(程序进程夹具, AnUpdateReplacesTheExecutableAndStartsTheNewBuild) {
    wchar_t 本程序[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, 本程序, MAX_PATH);
    const std::string 新版 = 测试::读记录文件(fs::path(本程序).parent_path() / "args_echo.exe");
    ASSERT_FALSE(新版.empty());
    启动(L"");
    long 码 = -1;
    轮询直到(
        [&] {
            按回车();
            码 = 等结束(0);
            return 码 >= 0;
        },
        60000, 500);
    EXPECT_EQ(码, 0);
    EXPECT_TRUE(轮询直到([&] { return fs::exists(目录.路径 / "started"); }, 60000, 100));
    EXPECT_EQ(文件内容(程序文件名), 新版);
    EXPECT_TRUE(fs::exists(目录.路径 / 文本路径("更新器.exe")));
}

} // namespace
