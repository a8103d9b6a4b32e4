// The updater against a real HTTP server on loopback: download, verify, replace, start, or refuse.
#include "hash/hash.h"
#include "platform/poll.h"
#include "tests/fakes/recording_message_box.h"
#include "tools/updater/updater_run.h"
#include "tools/updater/updater_steps.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using namespace k3;
namespace fs = std::filesystem;

namespace {

std::string 读(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Serves /new (a shell script that leaves a marker file) and /new.sha256, as the test sets them.
class 更新服务 : public ::testing::Test {
protected:
    void SetUp() override {
        目录 = fs::temp_directory_path() / ("k3_updater_" + std::to_string(::getpid()));
        fs::remove_all(目录);
        fs::create_directories(目录);
        程序 = 目录 / "k3prog";
        std::ofstream(程序, std::ios::binary) << "OLD PROGRAM";
        新程序 = "#!/bin/sh\necho \"$0\" > '" + (目录 / "started").string() + "'\n";
        摘要 = 取SHA256(新程序) + "  k3prog\n";
        服务.Get("/new", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(新程序, "application/octet-stream");
        });
        服务.Get("/new.sha256", [this](const httplib::Request&, httplib::Response& r) {
            if (摘要.empty()) {
                r.status = 404;
            } else {
                r.set_content(摘要, "text/plain");
            }
        });
        端口 = 服务.bind_to_any_port("127.0.0.1");
        线程 = std::thread([this] { 服务.listen_after_bind(); });
        while (!服务.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void TearDown() override {
        服务.stop();
        线程.join();
        fs::remove_all(目录);
    }

    更新参数 参数(const std::string& 路径 = "/new") const {
        return {"宸衡安徽快3全能版", "1.41", "1.5",
                "http://127.0.0.1:" + std::to_string(端口) + 路径, "k3prog"};
    }

    更新结果 运行(const 更新参数& p) {
        auto 网络 = 新建系统HTTP平台();
        auto 系统 = 新建系统文件与进程();
        return 执行更新(p, 目录.string(), *网络, *系统);
    }

    bool 等到启动() const {
        return 轮询直到([this] { return fs::exists(目录 / "started"); }, 30000, 50);
    }

    httplib::Server 服务;
    std::thread 线程;
    int 端口 = 0;
    fs::path 目录, 程序;
    std::string 新程序, 摘要;
};

} // namespace

TEST_F(更新服务, ReplacesTheProgramWithTheVerifiedBuildAndStartsIt) {
    const auto 结果 = 运行(参数());
    ASSERT_TRUE(结果.成功) << 结果.消息;
    EXPECT_EQ(读(程序), 新程序);
    EXPECT_TRUE((fs::status(程序).permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_TRUE(等到启动());
    for (const auto& 项 : fs::directory_iterator(目录)) {
        EXPECT_EQ(项.path().filename().string().find(".new-"), std::string::npos);
    }
}

TEST_F(更新服务, RefusesAndLeavesTheOldProgramUntouched) {
    struct 例 {
        std::string 摘要;
        更新参数 参数;
        std::string 消息片段;
    };
    const std::string 错摘要 = std::string(64, '0') + "\n";
    auto 坏文件名 = 参数();
    坏文件名.程序文件名 = "../k3prog";
    auto 坏地址 = 参数();
    坏地址.更新地址 = "file:///etc/passwd";
    auto 关闭的端口 = 参数();
    关闭的端口.更新地址 = "http://127.0.0.1:1/new";
    auto 空地址 = 参数();
    空地址.更新地址 = "";
    // Blanks and shell characters are part of the address, never a command.
    auto 怪地址 = 参数();
    怪地址.更新地址 += " $(touch " + (目录 / "pwned").string() + ");`touch x`";
    const 例 例表[] = {
        {错摘要, 参数(), "校验不符"},
        {"", 参数(), "校验文件"},
        {"not a digest\n", 参数(), "格式不正确"},
        {摘要, 参数("/missing"), "无法下载"},
        {摘要, 关闭的端口, "无法下载"},
        {摘要, 坏文件名, "文件名"},
        {摘要, 坏地址, "http"},
        {摘要, 空地址, "http"},
        {摘要, 怪地址, "无法下载"},
    };
    for (const auto& e : 例表) {
        this->摘要 = e.摘要;
        const auto 结果 = 运行(e.参数);
        EXPECT_FALSE(结果.成功) << e.消息片段;
        EXPECT_NE(结果.消息.find(e.消息片段), std::string::npos) << 结果.消息;
        EXPECT_EQ(读(程序), "OLD PROGRAM") << e.消息片段;
        EXPECT_FALSE(fs::exists(目录 / "started"));
    }
    EXPECT_FALSE(fs::exists(目录 / "pwned"));
}

TEST_F(更新服务, TheRunTellsTheUserWhyItDidNothingAndEndsWithACode) {
    const auto 运行全程 = [this](const std::vector<std::string>& 实参, fakes::类_记录消息框& 框) {
        auto 网络 = 新建系统HTTP平台();
        auto 系统 = 新建系统文件与进程();
        return 运行更新器(实参, 目录.string(), *网络, *系统, 框);
    };
    const auto p = 参数();
    const std::vector<std::string> 五个 = {p.软件名称, p.当前版本, p.新版本, p.更新地址,
                                           p.程序文件名};

    fakes::类_记录消息框 少了一个;
    EXPECT_EQ(运行全程({五个.begin(), 五个.end() - 1}, 少了一个), 2);
    ASSERT_EQ(少了一个.记录.size(), 1u);
    EXPECT_NE(少了一个.记录[0].文本.find("五个参数"), std::string::npos);

    摘要 = std::string(64, 'f') + "\n";
    fakes::类_记录消息框 错摘要;
    EXPECT_EQ(运行全程(五个, 错摘要), 1);
    EXPECT_EQ(错摘要.记录,
              (std::vector<fakes::类_记录消息框::消息>{
                  {"更新失败：下载的新版本校验不符，原程序未改动。", 消息图标::错误}}));
    EXPECT_EQ(读(程序), "OLD PROGRAM");

    摘要 = 取SHA256(新程序);
    fakes::类_记录消息框 成功;
    EXPECT_EQ(运行全程(五个, 成功), 0);
    EXPECT_TRUE(成功.记录.empty());
    EXPECT_TRUE(等到启动());
}

// The updater's executable exists in builds with the Qt programs.
#ifdef K3_UPDATER_PATH
TEST_F(更新服务, TheUpdaterProgramDoesTheWholeJobFromItsOwnDirectory) {
    const fs::path 更新器 = 目录 / "更新器";
    fs::copy_file(K3_UPDATER_PATH, 更新器);
    const auto p = 参数();
    const pid_t 子 = ::fork();
    if (子 == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(更新器.c_str(), 更新器.c_str(), p.软件名称.c_str(), p.当前版本.c_str(),
                p.新版本.c_str(), p.更新地址.c_str(), p.程序文件名.c_str(), nullptr);
        ::_exit(127);
    }
    int 状态 = 0;
    ASSERT_EQ(::waitpid(子, &状态, 0), 子);
    EXPECT_TRUE(WIFEXITED(状态) && WEXITSTATUS(状态) == 0);
    EXPECT_EQ(读(程序), 新程序);
    EXPECT_TRUE(等到启动());
}
#endif
