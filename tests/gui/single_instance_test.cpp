// One program per settings folder: the lock and the wake-up word between two objects of this
// process, and the real program started twice in one folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/single_instance.h"
#include "tests/child_process.h"
#include "tests/fakes/scratch_dir.h"

using namespace k3;
using namespace std::chrono_literals;

namespace {

bool 等到(const std::function<bool()>& 条件, int 毫秒) {
    QElapsedTimer 已过;
    已过.start();
    while (!条件()) {
        if (已过.elapsed() > 毫秒) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(单实例, TheSecondInAFolderWakesTheFirstAndTheLockGoesWithIt) {
    fakes::测试目录 目录("k3_single_");
    const QString 文件夹 = QString::fromStdString(目录.路径.string());
    int 唤醒 = 0;
    std::optional<类_单实例> 第一(std::in_place, 文件夹);
    ASSERT_TRUE(第一->占用([&] { ++唤醒; }));
    {
        类_单实例 第二(文件夹);
        EXPECT_FALSE(第二.占用([] {}));
        第二.唤醒其他();
    }
    EXPECT_TRUE(等到([&] { return 唤醒 == 1; }, 5000));
    {
        类_单实例 第三(文件夹);
        EXPECT_FALSE(第三.占用([] {}));
        第三.唤醒其他();
    }
    EXPECT_TRUE(等到([&] { return 唤醒 == 2; }, 5000)) << "every later start wakes it";

    // Another folder is another program's.
    fakes::测试目录 别处("k3_single_other_");
    EXPECT_TRUE(类_单实例(QString::fromStdString(别处.路径.string())).占用([] {}));

    第一.reset();
    EXPECT_TRUE(类_单实例(文件夹).占用([] {})) << "free once the first has gone";
}

pid_t 启动程序(const std::filesystem::path& 目录) {
    // A service that never answers keeps the program at its splash, holding the lock.
    return 启动子进程(
        K3_PROGRAM, 目录.string(),
        子进程环境({"K3_INIT_URL=http://127.0.0.1:9/appinit.php",
                    "K3_INIT_FALLBACK_URL=http://127.0.0.1:9/", "QT_QPA_PLATFORM=offscreen"}));
}

// The exit status once the process ended within the time; nothing when it still runs.
std::optional<int> 等结束(pid_t 进程, std::chrono::milliseconds 最长) {
    const auto 截止 = std::chrono::steady_clock::now() + 最长;
    do {
        int 状态 = 0;
        if (::waitpid(进程, &状态, WNOHANG) == 进程) {
            return WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
        }
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < 截止);
    return std::nullopt;
}

TEST(单实例, ASecondStartOfTheProgramEndsWithZeroAndLeavesTheFirstRunning) {
    fakes::测试目录 目录("k3_single_program_");
    const pid_t 第一 = 启动程序(目录.路径);
    ASSERT_GT(第一, 0);
    ASSERT_TRUE(等到([&] { return std::filesystem::exists(目录.路径 / ".k3-plan.lock"); }, 20000));
    const pid_t 第二 = 启动程序(目录.路径);
    EXPECT_EQ(等结束(第二, 20s), 0);
    std::ifstream 唤醒(目录.路径 / ".k3-plan.wake");
    std::string 行;
    EXPECT_TRUE(std::getline(唤醒, 行)) << "the word was left for the first";
    EXPECT_FALSE(等结束(第一, 0ms)) << "the first goes on";
    ::kill(第一, SIGTERM);
    if (!等结束(第一, 10s)) {
        ::kill(第一, SIGKILL);
        等结束(第一, 10s);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication 应用(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
