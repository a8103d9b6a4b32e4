// The real program started in a folder whose 配置.ini is read-only, on a private display: it
// says so in one message box, and the writes after that box are refused without another.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "platform/ini_file.h"
#include "platform/path_text.h"
#include "records/records.h"
#include "tests/child_process.h"
#include "tests/fakes/scratch_dir.h"
#include "tests/service/service_process.h"
#include "tests/x11/x11_session.h"

using namespace k3;
using namespace std::chrono_literals;

namespace {

// The ids of the windows on the display whose title is `标题`, as xdotool lists them.
std::set<std::string> 窗口(const std::string& 标题) {
    auto 查 =
        测试::类_子进程::启动({"xdotool", "search", "--onlyvisible", "--name", "^" + 标题 + "$"});
    std::set<std::string> 结果;
    const auto 出 = 查 ? 查->等结束(5s) : std::nullopt;
    std::istringstream 行们(出 ? 出->first : std::string());
    for (std::string 行; std::getline(行们, 行);) {
        结果.insert(行);
    }
    return 结果;
}

bool 执行(const std::vector<std::string>& 命令) {
    auto 进程 = 测试::类_子进程::启动(命令);
    const auto 结束 = 进程 ? 进程->等结束(10s) : std::nullopt;
    return 结束 && 结束->second == 0;
}

TEST(只读配置, IsToldOnceInAMessageBoxAndTheProgramRunsOn) {
    服务进程 服务;
    std::string 错误;
    ASSERT_TRUE(服务.启动({"--interval", "600"}, 错误)) << 错误;
    fakes::测试目录 目录("k3_read_only_");
    const auto 配置 = 目录.路径 / 文本路径("配置.ini");
    // A file the user made read-only, without the keys the program writes as it starts.
    ASSERT_TRUE(类_INI文件().写文本(路径文本(配置), 本版版本信息().软件名称, "开奖通知", "真"));
    std::filesystem::permissions(配置, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const auto 之前 = std::filesystem::last_write_time(配置);

    const pid_t 程序 = 启动子进程(
        K3_PROGRAM, 目录.路径.string(),
        子进程环境({"K3_INIT_URL=" + 服务.主地址(), "K3_INIT_FALLBACK_URL=" + 服务.备用地址()}),
        (目录.路径 / "program.log").string());
    ASSERT_GT(程序, 0);
    std::set<std::string> 所见;
    const auto 截止 = std::chrono::steady_clock::now() + 30s;
    while (所见.empty() && std::chrono::steady_clock::now() < 截止) {
        所见 = 窗口("信息：");
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(所见.size(), 1u) << "one box";
    // Answered; the program goes on writing its choices as it starts and runs, and says nothing
    // more.
    ASSERT_TRUE(执行({"xdotool", "windowfocus", *所见.begin(), "key", "Return"}));
    // 切换 recomputes and stores the period count, and a planner is stored as chosen: two
    // writes more, both refused.
    const auto 主窗口 = 窗口(本版版本信息().软件名称);
    ASSERT_EQ(主窗口.size(), 1u);
    for (const char* 点 : {"955 179", "260 272"}) {
        std::istringstream 坐标(点);
        std::string x, y;
        坐标 >> x >> y;
        ASSERT_TRUE(
            执行({"xdotool", "mousemove", "--window", *主窗口.begin(), x, y, "click", "1"}));
    }
    for (int i = 0; i < 20; ++i) {
        for (const std::string& 新 : 窗口("信息：")) {
            所见.insert(新);
        }
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(所见.size(), 1u);
    EXPECT_TRUE(窗口("信息：").empty()) << "the box went with its answer";
    EXPECT_EQ(std::filesystem::last_write_time(配置), 之前);
    int 状态 = 0;
    EXPECT_EQ(::waitpid(程序, &状态, WNOHANG), 0) << "the program runs on";
    ::kill(程序, SIGTERM);
    ::waitpid(程序, &状态, 0);
    std::filesystem::permissions(配置, std::filesystem::perms::owner_all);
    服务.停止();
}

} // namespace
