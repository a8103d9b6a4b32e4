// The whole update on a real display: the program asks, the user answers in its message box, the
// embedded updater fetches the release manifest and the new build from the bundled service,
// checks the publisher's signature over the manifest and the build against it, and swaps it in;
// or refuses, and the old program comes back. The build's test key pair stands for the
// publisher's.
#include "platform/poll.h"
#include "tests/child_process.h"
#include "tests/service/service_process.h"
#include "tests/update/box_keys.h"
#include "tests/update/read_only_dir.h"
#include "tests/update/test_signing_key.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace k3;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const std::string 程序名 = "宸衡安徽快3计划全能版";
const std::string 框标题 = "信息：";

std::string 读(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The exit code once the child has ended, nothing when it is still running after `时限`.
std::optional<int> 等结束(pid_t 进程, std::chrono::milliseconds 时限) {
    const auto 截止 = std::chrono::steady_clock::now() + 时限;
    for (;;) {
        int 状态 = 0;
        const pid_t r = ::waitpid(进程, &状态, WNOHANG);
        if (r == 进程) {
            return WIFEXITED(状态) ? WEXITSTATUS(状态) : 128 + WTERMSIG(状态);
        }
        if (r < 0 || std::chrono::steady_clock::now() > 截止) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(20ms);
    }
}

// Processes whose parent is this test: the ones it started, and (as a subreaper) the detached
// ones the program and the updater started, once their parents are gone. With their names.
std::vector<std::pair<pid_t, std::string>> 子进程表() {
    std::vector<std::pair<pid_t, std::string>> 表;
    for (const auto& 项 : fs::directory_iterator("/proc")) {
        const std::string 名 = 项.path().filename().string();
        if (名.empty() || 名.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string 状态 = 读(项.path() / "stat");
        const auto 左 = 状态.find('(');
        const auto 右 = 状态.rfind(')');
        if (左 == std::string::npos || 右 == std::string::npos) {
            continue;
        }
        std::istringstream 余下(状态.substr(右 + 2));
        char 态 = 0;
        pid_t 父 = 0;
        余下 >> 态 >> 父;
        if (父 == ::getpid()) {
            表.emplace_back(std::stoi(名), 状态.substr(左 + 1, 右 - 左 - 1));
        }
    }
    return 表;
}

class 更新全程 : public ::testing::Test {
protected:
    void SetUp() override {
        if (!窗口.已连接()) {
            GTEST_SKIP() << "needs an X display (xvfb-run)";
        }
        // The program starts the updater detached and the updater starts the new build the same
        // way; as a subreaper this test inherits both, so it can wait for them and reap them.
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        const auto* 测试 = ::testing::UnitTest::GetInstance()->current_test_info();
        根 = fs::temp_directory_path() /
             ("k3_update_e2e_" + std::to_string(::getpid()) + "_" + 测试->name());
        fs::remove_all(根);
        目录 = 根 / "bin";
        fs::create_directories(目录);
        程序 = 目录 / 程序名;
        fs::copy_file(K3_PROGRAM, 程序);
        fs::copy_file(fs::path(K3_PROGRAM).parent_path() / "k3-service.conf",
                      目录 / "k3-service.conf");
        // The program's HTTP, which it loads from beside itself.
        fs::copy_file(fs::path(K3_PROGRAM).parent_path() / "libk3-http-curl.so",
                      目录 / "libk3-http-curl.so");
        原程序 = 读(程序);
        新程序 =
            "#!/bin/sh\n# the new build of the update test: says that it ran\necho started > '" +
            (根 / "started").string() + "'\n";
        std::ofstream(根 / "k3-new", std::ios::binary) << 新程序;
    }

    void TearDown() override {
        if (程序进程 > 0 && !等结束(程序进程, 0ms)) {
            ::kill(程序进程, SIGKILL);
            ::waitpid(程序进程, nullptr, 0);
        }
        服务.停止();
        for (const auto& [进程, 名] : 子进程表()) {
            if (!等结束(进程, 5s)) {
                ::kill(进程, SIGKILL);
                ::waitpid(进程, nullptr, 0);
            }
        }
        if (!根.empty()) {
            fs::remove_all(根);
        }
    }

    void 启动服务(const std::string& 版本, const std::vector<std::string>& 另外 = {}) {
        std::vector<std::string> 参数 = {"--version", 版本, "--update-file",
                                         (根 / "k3-new").string()};
#ifdef K3_UPDATE_TEST_PRIVATE_KEY
        // The service writes the manifest for the announced version and signs it as the
        // publisher would.
        参数.insert(参数.end(), {"--signing-key", K3_UPDATE_TEST_PRIVATE_KEY});
#endif
        参数.insert(参数.end(), 另外.begin(), 另外.end());
        std::string 错误;
        ASSERT_TRUE(服务.启动(参数, 错误)) << 错误;
    }

    // Starts the program as a user would, from its folder, pointed at the service; its output and
    // that of the updater it hands over to go to a log.
    void 启动程序() {
        std::vector<std::string> 环境 = {"K3_INIT_URL=" + 服务.主地址(),
                                         "K3_INIT_FALLBACK_URL=" + 服务.备用地址(),
                                         "QT_QPA_PLATFORM=xcb"};
        // Under LeakSanitizer the program and the updater end with a report of the caches that
        // system libraries keep, unless they are told about them as ./test tells every test.
        if (std::getenv("LSAN_OPTIONS") == nullptr) {
            环境.push_back("LSAN_OPTIONS=suppressions=" K3_LSAN_SUPPRESSIONS);
        }
        程序进程 = 启动子进程(程序.string(), 目录.string(), 子进程环境(std::move(环境)),
                              (根 / "program.log").string());
        ASSERT_GE(程序进程, 0);
    }

    // Waits for the message box, answers it and returns the program's exit code.
    std::optional<int> 回答询问(测试::答键 键) {
        if (!等到([this] { return 窗口.有窗口(框标题, 程序进程); }, 60s)) {
            ADD_FAILURE() << "no question box; the program wrote:\n" << 读(根 / "program.log");
            return std::nullopt;
        }
        for (int 次 = 0; 次 < 5; ++次) {
            窗口.按键(框标题, 程序进程, 键);
            if (const auto 码 = 等结束(程序进程, 5s)) {
                程序进程 = -1;
                return 码;
            }
        }
        return std::nullopt;
    }

    static bool 等到(const std::function<bool()>& 条件, std::chrono::milliseconds 时限) {
        return 轮询直到(条件, static_cast<int>(时限.count()), 50);
    }

    // The updater among this test's adopted children, running or already ended.
    pid_t 更新器进程() const {
        pid_t 找到 = -1;
        等到(
            [&] {
                for (const auto& [进程, 名] : 子进程表()) {
                    if (名 == "更新器") {
                        找到 = 进程;
                    }
                }
                return 找到 > 0;
            },
            10s);
        return 找到;
    }

    // The program started again by the updater: a process of this program's file, not the one
    // this test started.
    pid_t 重启的程序() const {
        pid_t 找到 = -1;
        等到(
            [&] {
                for (const auto& [进程, 名] : 子进程表()) {
                    const std::string 命令行 = 读("/proc/" + std::to_string(进程) + "/cmdline");
                    if (进程 != 程序进程 && 命令行.starts_with(程序.string() + '\0')) {
                        找到 = 进程;
                    }
                }
                return 找到 > 0;
            },
            30s);
        return 找到;
    }

    // OK on the question, then the updater's refusal with `消息片段`, answered; then the old
    // program, byte for byte, comes back, tells once that the update did not take and shows its
    // main window.
    void 拒绝后原程序回来(const std::string& 消息片段) {
        启动程序();
        ASSERT_EQ(回答询问(测试::答键::确定), 0);
        const pid_t 更新器 = 更新器进程();
        ASSERT_GT(更新器, 0);
        ASSERT_TRUE(等到([&] { return 窗口.有窗口(框标题, 更新器); }, 60s))
            << 读(根 / "program.log");
        EXPECT_NE(读(根 / "program.log").find(消息片段), std::string::npos)
            << 读(根 / "program.log");
        ASSERT_TRUE(窗口.按键(框标题, 更新器, 测试::答键::确定));
        EXPECT_EQ(等结束(更新器, 10s), 1);
        EXPECT_EQ(读(程序), 原程序);
        EXPECT_FALSE(有临时文件());
        EXPECT_FALSE(fs::exists(根 / "started"));
        const pid_t 原 = 重启的程序();
        ASSERT_GT(原, 0) << "the old program did not come back";
        EXPECT_NE(读("/proc/" + std::to_string(原) + "/cmdline").find("--after-update"),
                  std::string::npos);
        ASSERT_TRUE(等到([&] { return 窗口.有窗口(框标题, 原); }, 60s)) << "told once";
        EXPECT_TRUE(答到主窗口(原)) << "the old program runs as before";
    }

    // Answers OK to each box the process shows until its main window is up; false when it does
    // not come within a minute.
    bool 答到主窗口(pid_t 进程) {
        return 等到(
            [&] {
                if (窗口.有窗口("宸衡安徽快3全能版", 进程)) {
                    return true;
                }
                if (窗口.有窗口(框标题, 进程)) {
                    窗口.按键(框标题, 进程, 测试::答键::确定);
                }
                return false;
            },
            60s);
    }

    bool 有临时文件() const {
        for (const auto& 项 : fs::directory_iterator(目录)) {
            if (项.path().filename().string().find(".new-") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    测试::类_窗口按键 窗口;
    服务进程 服务;
    fs::path 根, 目录, 程序;
    std::string 原程序, 新程序;
    pid_t 程序进程 = -1;
};

} // namespace

TEST_F(更新全程, CancelEndsTheProgramAndWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5"));
    启动程序();
    EXPECT_EQ(回答询问(测试::答键::取消), 0);
    std::set<std::string> 文件;
    for (const auto& 项 : fs::directory_iterator(目录)) {
        文件.insert(项.path().filename().string());
    }
    EXPECT_EQ(文件, (std::set<std::string>{程序名, "k3-service.conf", "libk3-http-curl.so"}));
    EXPECT_EQ(读(程序), 原程序);
    EXPECT_EQ(子进程表().size(), 1u) << "nothing but the service was started";
    EXPECT_EQ(服务.次数("update"), 0);
}

TEST_F(更新全程, OkHandsOverToTheUpdaterWhichInstallsTheVerifiedBuildAndStartsIt) {
#ifndef K3_UPDATE_TEST_PRIVATE_KEY
    GTEST_SKIP() << "the updater trusts no test key: configure with -DK3_UPDATE_TEST_KEY=ON";
#endif
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5"));
    启动程序();
    EXPECT_EQ(回答询问(测试::答键::确定), 0);
    // The updater written beside the program is the one this build made.
    EXPECT_EQ(读(目录 / "更新器"), 读(K3_UPDATER_PATH));
    const pid_t 更新器 = 更新器进程();
    ASSERT_GT(更新器, 0);
    EXPECT_EQ(等结束(更新器, 60s), 0) << 读(根 / "program.log");
    EXPECT_TRUE(等到([&] { return fs::exists(根 / "started"); }, 10s));
    EXPECT_EQ(读(程序), 新程序);
    EXPECT_NE(fs::status(程序).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(有临时文件());
    EXPECT_EQ(服务.次数("update"), 1);
    EXPECT_EQ(服务.次数("update-manifest"), 1);
    EXPECT_EQ(服务.次数("update-signature"), 1);
}

// The update address reaches the updater as one argument among five, as the program sent them;
// a manifest changed on its way is refused, and the old program comes back.
TEST_F(更新全程, AManifestChangedOnItsWayIsRefusedAndTheOldProgramComesBack) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5", {"--fault", "wrong-digest"}));
    启动程序();
    ASSERT_EQ(回答询问(测试::答键::确定), 0);
    const pid_t 更新器 = 更新器进程();
    ASSERT_GT(更新器, 0);
    // The updater waits on its message box until the user has read it.
    ASSERT_TRUE(等到([&] { return 窗口.有窗口(框标题, 更新器); }, 60s)) << 读(根 / "program.log");
    std::string 命令行 = 读("/proc/" + std::to_string(更新器) + "/cmdline");
    std::vector<std::string> 参数;
    for (std::size_t 起 = 0, 止; (止 = 命令行.find('\0', 起)) != std::string::npos; 起 = 止 + 1) {
        参数.push_back(命令行.substr(起, 止 - 起));
    }
    EXPECT_EQ(参数,
              (std::vector<std::string>{
                  (目录 / "更新器").string(), "宸衡安徽快3全能版", "1.41", "1.5",
                  "http://127.0.0.1:" + std::to_string(服务.主端口) + "/update/k3-new", 程序名}));
    EXPECT_NE(读(根 / "program.log").find("签名验证不通过"), std::string::npos)
        << 读(根 / "program.log");
    ASSERT_TRUE(窗口.按键(框标题, 更新器, 测试::答键::确定));
    EXPECT_EQ(等结束(更新器, 10s), 1);
    EXPECT_EQ(读(程序), 原程序);
    EXPECT_NE(fs::status(程序).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(有临时文件());
    EXPECT_GT(重启的程序(), 0);
}

// Each release the publisher did not mean is refused with its own message; the old program stays
// byte for byte and comes back, running as before.
TEST_F(更新全程, ABuildSignedByAnotherKeyIsRefusedAndTheOldProgramComesBack) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5", {"--fault", "foreign-signature"}));
    拒绝后原程序回来("签名验证不通过");
}

TEST_F(更新全程, AnOlderReleaseReplayedIsRefusedAndTheOldProgramComesBack) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5", {"--fault", "replayed-build"}));
    拒绝后原程序回来("拒绝降级");
}

// The running release announced as newer would install itself over and over; it is refused, and
// the program it brings back does not start the same update again.
TEST_F(更新全程, TheSameBuildAnnouncedAsNewerIsRefusedAndNotStartedAgain) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5", {"--fault", "same-build"}));
    拒绝后原程序回来("不是服务器公布的新版本");
    EXPECT_EQ(服务.次数("update-manifest"), 1) << "the update ran once";
}

TEST_F(更新全程, AFailedDownloadBringsTheOldProgramBack) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5", {"--fault", "fail-download"}));
    拒绝后原程序回来("无法下载新版本（");
}

TEST_F(更新全程, A2GiBChunkedDownloadStopsAtTheManifestsSize) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5", {"--fault", "chunked-2g"}));
    拒绝后原程序回来("比发布清单写的大");
}

// A program folder nobody may write to: the program cannot write out the updater, says so, and
// goes on starting as it is.
TEST_F(更新全程, AReadOnlyFolderLeavesTheProgramRunningAsItIs) {
    ASSERT_NO_FATAL_FAILURE(启动服务("1.5"));
    测试::只读目录 只读(目录);
    if (!只读.有效()) {
        GTEST_SKIP() << "cannot make a folder read-only here";
    }
    启动程序();
    ASSERT_TRUE(等到([this] { return 窗口.有窗口(框标题, 程序进程); }, 60s))
        << 读(根 / "program.log");
    // OK on the question, then on the box that says why there is no update.
    EXPECT_TRUE(答到主窗口(程序进程));
    EXPECT_FALSE(等结束(程序进程, 0ms)) << "the program runs on";
    EXPECT_EQ(读(程序), 原程序);
    EXPECT_FALSE(fs::exists(目录 / "更新器"));
    EXPECT_EQ(服务.次数("update"), 0);
}
