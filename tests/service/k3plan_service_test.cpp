// k3plan --service prints what k3plan --history prints on the table the service sent.
#include "service_process.h"

#include "service/draw_history.h"
#include "service/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace k3 {
namespace {

// Runs the k3plan program as a child process and compares its output and exit codes. A service
// with a fixed seed and a stopped clock is started for each test, so the table fetched here and
// the one the program fetches hold the same draws. The main test writes that table to a file, runs
// the program once on the file and once on the service, and expects identical output.
class K3plan服务测试 : public ::testing::Test {
protected:
    void SetUp() override {
        std::string 错误;
        ASSERT_TRUE(服务_.启动({"--seed", "11", "--now", "1781416800"}, 错误)) << 错误;
        // The program learns the addresses from its environment; they can be built only after the
        // start, when the ports are known.
        环境_ = {"K3_INIT_URL=" + 服务_.主地址(), "K3_INIT_FALLBACK_URL=" + 服务_.备用地址()};
        // The process id keeps test processes that run at the same time from sharing one file.
        表文件_ = std::filesystem::temp_directory_path() /
                  ("k3plan-service-" + std::to_string(getpid()) + ".txt");
    }
    // Removing a file that does not exist is no error, so a test that wrote no table passes here
    // too.
    void TearDown() override { std::filesystem::remove(表文件_); }

    // The table as the client receives it, written in the --history file form.
    void 写下服务的表() {
        服务设置 设置;
        std::string 错误;
        ASSERT_TRUE(读服务设置(程序目录() / 服务设置文件名, {}, 设置, 错误)) << 错误;
        auto 平台 = 新建系统HTTP平台();
        类_开奖服务 客户端(std::make_shared<JSON设施>(), *平台, 设置);
        ASSERT_TRUE(客户端.连接(服务_.主地址(), 2001)) << 客户端.取错误();
        开奖表 表;
        ASSERT_TRUE(客户端.查询开奖(50, 表)) << 客户端.取错误();
        // Binary mode keeps the "\r\n" line ends exactly as written.
        std::ofstream 输出(表文件_, std::ios::binary);
        for (const auto& 行 : 表) {
            for (std::size_t i = 0; i < 行.size(); ++i) {
                // The separator goes before each field but the first, so a, b, c become a|+|b|+|c.
                输出 << (i == 0 ? "" : "|+|") << 行[i];
            }
            输出 << "\r\n";
        }
    }

    服务进程 服务_;
    std::vector<std::string> 环境_;
    std::filesystem::path 表文件_;
};

TEST_F(K3plan服务测试, 与同一张表的history输出相同) {
    写下服务的表();
    // Compared once with the program's defaults and once with planner, periods and play chosen.
    for (const std::vector<std::string>& 选项 :
         {std::vector<std::string>{},
          {"--planner", "必中计划", "--periods", "2", "--play", "和值单双"}}) {
        std::vector<std::string> 历史参数 = {K3PLAN_PATH, "--history", 表文件_.string()};
        std::vector<std::string> 服务参数 = {K3PLAN_PATH, "--service"};
        历史参数.insert(历史参数.end(), 选项.begin(), 选项.end());
        服务参数.insert(服务参数.end(), 选项.begin(), 选项.end());
        const 程序结果 历史 = 运行程序(历史参数, {});
        const 程序结果 服务 = 运行程序(服务参数, 环境_);
        ASSERT_EQ(历史.退出码, 0) << 历史.标准错误;
        ASSERT_EQ(服务.退出码, 0) << 服务.标准错误;
        EXPECT_FALSE(服务.标准输出.empty());
        EXPECT_EQ(服务.标准输出, 历史.标准输出);
    }
}

TEST_F(K3plan服务测试, 连不上时把客户端的错误写到stderr) {
    const 程序结果 结果 =
        运行程序({K3PLAN_PATH, "--service"}, {"K3_INIT_URL=http://127.0.0.1:1/appinit.php",
                                              "K3_INIT_FALLBACK_URL=http://127.0.0.1:1/"});
    EXPECT_EQ(结果.退出码, 1);
    EXPECT_EQ(结果.标准输出, "");
    EXPECT_EQ(结果.标准错误, "k3plan: 初始化连接服务器失败！：服务器访问失败! 错误代码：9999\n");
    // Here the connection succeeds and the table is what fails, so stderr carries the query's
    // error instead of the connection's.
    ASSERT_TRUE(服务_.控制("/fault", "ragged-row"));
    const 程序结果 坏表 = 运行程序({K3PLAN_PATH, "--service"}, 环境_);
    EXPECT_EQ(坏表.退出码, 1);
    EXPECT_EQ(坏表.标准错误, "k3plan: 获取最新开奖数据失败!服务器访问错误!2 错误代码：9999\n");
    const 程序结果 两者 =
        运行程序({K3PLAN_PATH, "--service", "--history", 表文件_.string()}, 环境_);
    // Naming both sources is a usage error with its own code, 2, apart from the 1 of a failed
    // request.
    EXPECT_EQ(两者.退出码, 2);
}

} // namespace
} // namespace k3
