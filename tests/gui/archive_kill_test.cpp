// The real program killed with SIGKILL again and again while it writes draws into its archive:
// the file always passes SQLite's integrity check, keeps every draw it had committed, and is never
// taken for damaged by the next run.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ini_file.h"
#include "platform/path_text.h"
#include "records/records.h"
#include "tests/child_process.h"
#include "tests/fakes/scratch_dir.h"
#include "tests/service/service_suite.h"

using namespace k3;
using namespace std::chrono_literals;

namespace {

// A connection of the test's own, as a user's SQLite tool would open the file.
class 旁观连接 {
public:
    explicit 旁观连接(const std::filesystem::path& 文件) {
        if (sqlite3_open_v2(文件.c_str(), &库_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(库_);
            库_ = nullptr;
        }
        if (库_) {
            sqlite3_busy_timeout(库_, 5000);
        }
    }
    ~旁观连接() { sqlite3_close(库_); }
    旁观连接(const 旁观连接&) = delete;
    旁观连接& operator=(const 旁观连接&) = delete;

    // The first column of the first row; empty when the statement fails.
    std::string 值(const char* 语句) {
        sqlite3_stmt* 句 = nullptr;
        std::string 结果;
        if (库_ && sqlite3_prepare_v2(库_, 语句, -1, &句, nullptr) == SQLITE_OK &&
            sqlite3_step(句) == SQLITE_ROW) {
            const auto* 文本 = reinterpret_cast<const char*>(sqlite3_column_text(句, 0));
            结果 = 文本 ? 文本 : "";
        }
        sqlite3_finalize(句);
        return 结果;
    }
    bool 执行(const char* 语句) {
        return 库_ && sqlite3_exec(库_, 语句, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* 库_ = nullptr;
};

long 行数(const std::filesystem::path& 文件) {
    if (!std::filesystem::exists(文件)) {
        return 0;
    }
    const std::string 值 = 旁观连接(文件).值("SELECT count(*) FROM 开奖");
    return 值.empty() ? 0 : std::stol(值);
}

std::string 读(const std::filesystem::path& 文件) {
    std::ifstream 输入(文件);
    std::stringstream 内容;
    内容 << 输入.rdbuf();
    return 内容.str();
}

constexpr int 补取期数 = 20000;

// The service draws every second with a long past, and the program asks for all of it after its
// start-up table, so that each run writes for a good while and more draws come meanwhile.
class 档案强杀夹具 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() {
        启动服务({"--interval", "1", "--backlog", std::to_string(补取期数)});
    }

    pid_t 启动程序(const std::filesystem::path& 目录) {
        return 启动子进程(
            K3_PROGRAM, 目录.string(),
            子进程环境({"K3_INIT_URL=" + 服务->主地址(), "K3_INIT_FALLBACK_URL=" + 服务->备用地址(),
                        "QT_QPA_PLATFORM=offscreen"}),
            (目录 / "program.log").string());
    }

    static void 强杀(pid_t 进程) {
        ::kill(进程, SIGKILL);
        int 状态 = 0;
        ::waitpid(进程, &状态, 0);
    }
};

} // namespace

TEST_F(档案强杀夹具, KillingTheProgramWhileDrawsArriveNeverDamagesTheArchive) {
    fakes::测试目录 目录("k3_archive_kill_");
    const auto 文件 = 目录.路径 / "开奖档案.db";
    类_INI文件().写文本(路径文本(目录.路径 / 文本路径("配置.ini")), 本版版本信息().软件名称,
                        "档案补取期数", std::to_string(补取期数));
    std::mt19937 随机(20270104);
    long 留下 = 0;    // draws in the file when the run starts
    int 写到一半 = 0; // runs killed before the service's past was all in
    for (int 轮 = 0; 轮 < 8; ++轮) {
        SCOPED_TRACE("run " + std::to_string(轮));
        const pid_t 进程 = 启动程序(目录.路径);
        ASSERT_GT(进程, 0);
        // Killed while it writes: once the service's past is coming in, after a moment drawn at
        // random.
        long 见到 = 留下;
        const auto 开始 = std::chrono::steady_clock::now();
        while ((见到 = 行数(文件)) <= 留下 + 100 && std::chrono::steady_clock::now() - 开始 < 60s) {
            std::this_thread::sleep_for(2ms);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(随机() % 300));
        见到 = std::max(见到, 行数(文件));
        强杀(进程);
        ASSERT_GT(见到, 留下) << "the program stored nothing; it wrote:\n"
                              << 读(目录.路径 / "program.log");

        旁观连接 旁观(文件);
        EXPECT_EQ(旁观.值("PRAGMA integrity_check"), "ok");
        // Every draw it had committed before the kill is there.
        const long 之后 = 行数(文件);
        EXPECT_GE(之后, 见到);
        写到一半 += 之后 < 补取期数;
        for (const auto& 项 : std::filesystem::directory_iterator(目录.路径)) {
            EXPECT_EQ(项.path().filename().string().find("损坏"), std::string::npos)
                << 项.path().filename();
        }
        // Half the draws go, so that the next run has plenty to write again.
        ASSERT_TRUE(旁观.执行("DELETE FROM 开奖 WHERE rowid % 2 = 0"));
        留下 = std::stol(旁观.值("SELECT count(*) FROM 开奖"));
    }
    // The kills did land in the middle of the writing.
    EXPECT_GE(写到一半, 4);
}
