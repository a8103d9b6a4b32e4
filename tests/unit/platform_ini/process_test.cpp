// Tests of the system's files and processes against a real stand-in program beside the test.
#include "platform/file.h"
#include "platform/path_text.h"
#include "platform/poll.h"
#include "platform/process.h"
#include "tests/fakes/scratch_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace k3;
namespace fs = std::filesystem;

namespace {

struct 进程夹具 : ::testing::Test {
    std::string 在目录(const std::string& 名) const { return 目录.文件(名); }
    std::string 替身() const { return 系统->运行目录() + "/args_echo" + std::string(可执行后缀()); }

    std::unique_ptr<类_文件与进程> 系统 = 新建系统文件与进程();
    fakes::测试目录 目录{"k3_proc_"};
};

} // namespace

TEST_F(进程夹具, StartsTheProgramWithEachArgumentAsItStands) {
    ASSERT_TRUE(系统->文件存在(替身())) << 替身();
    const std::vector<std::string> 参数 = {
        "plain", "with space",  "quote\"inside",  "trailing\\",    "back\\\\\"slashes\\\\",
        "",      "中文 参数 ✓", "$(touch x);`y`", "%PATH% & echo", "tab\there",
    };
    const std::string 输出 = 在目录("输出.txt");
    std::vector<std::string> 实参{输出};
    实参.insert(实参.end(), 参数.begin(), 参数.end());
    ASSERT_TRUE(系统->启动分离(替身(), 实参));
    ASSERT_TRUE(轮询直到([&] { return 读整个文件(输出).has_value(); }, 30000, 50));
    std::string 期望 = std::to_string(参数.size()) + "\n";
    for (const auto& a : 参数) {
        期望 += a + "\n";
    }
    EXPECT_EQ(读整个文件(输出), 期望);
    // A shell given these arguments would have run the touch inside them.
    EXPECT_FALSE(fs::exists(目录.路径 / "x"));
}

TEST_F(进程夹具, AProgramThatIsNotThereDoesNotStart) {
    EXPECT_FALSE(系统->启动分离(在目录("无此程序") + std::string(可执行后缀()), {}));
}

TEST_F(进程夹具, WaitsUntilNoProcessRunsTheExecutable) {
    // A copy of its own, so that no other run of the stand-in counts.
    const std::string 程序 = 在目录("等待者") + std::string(可执行后缀());
    const auto 映像 = 读整个文件(替身());
    ASSERT_TRUE(映像);
    ASSERT_TRUE(系统->写可执行文件(程序, *映像));
    // A timeout of 0 asks once without waiting; true means that no process runs this file.
    EXPECT_TRUE(系统->等待程序退出(程序, 0)); // not started yet
    const std::string 信号 = 在目录("可以退出");
    ASSERT_TRUE(系统->启动分离(程序, {"--wait-for", 信号}));
    // Wait until the process is seen running; otherwise the waits below could succeed before it
    // had started.
    ASSERT_TRUE(轮询直到([&] { return !系统->等待程序退出(程序, 0); }, 30000, 50));
    EXPECT_FALSE(系统->等待程序退出(程序, 200));
    ASSERT_TRUE(原子写文件(信号, ""));
    EXPECT_TRUE(系统->等待程序退出(程序, 60000));
    EXPECT_TRUE(系统->等待程序退出(在目录("无此程序"), 0));
    // Windows refuses to delete a running executable, so this comes after the wait.
    EXPECT_TRUE(系统->删除文件(程序));
    EXPECT_FALSE(系统->文件存在(程序));
    EXPECT_FALSE(系统->删除文件(程序));
}
