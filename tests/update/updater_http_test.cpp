// The updater against a real HTTP server on loopback: download, verify, replace, start, or refuse.
#include "hash/hash.h"
#include "platform/poll.h"
#include "tests/fakes/recording_message_box.h"
#include "tests/update/test_signing_key.h"
#include "tools/updater/release_signature.h"
#include "tools/updater/updater_run.h"
#include "tools/updater/updater_steps.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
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

// The names in a folder.
std::set<std::string> 文件名(const fs::path& 目录) {
    std::set<std::string> 名;
    for (const auto& 项 : fs::directory_iterator(目录)) {
        名.insert(项.path().filename().string());
    }
    return 名;
}

// Sends the first half of the body it promises, then closes the connection.
void 中途断开(httplib::Response& r, const std::string& 正文) {
    // The response announces the full length, but the provider writes half on its first call and
    // returns false on the next, which makes httplib drop the connection. The body is captured by
    // value because the provider runs after the handler has returned.
    r.set_content_provider(正文.size(), "application/octet-stream",
                           [正文](std::size_t 起, std::size_t, httplib::DataSink& 出) {
                               if (起 == 0) {
                                   出.write(正文.data(), 正文.size() / 2);
                                   return true;
                               }
                               return false;
                           });
}

// Serves /new (a shell script that leaves a marker file), /new.sha256 and /new.sig, as the test
// sets them; the signature by a key pair made for the test.
class 更新服务 : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart; a leftover folder under
        // the same id is cleared first.
        目录 = fs::temp_directory_path() / ("k3_updater_" + std::to_string(::getpid()));
        fs::remove_all(目录);
        fs::create_directories(目录);
        程序 = 目录 / "k3prog";
        std::ofstream(程序, std::ios::binary) << "OLD PROGRAM";
        // The new build writes its own path to "started" when run, so that file proves that it was
        // started and not merely installed.
        新程序 = "#!/bin/sh\necho \"$0\" > '" + (目录 / "started").string() + "'\n";
        摘要 = 取SHA256(新程序) + "  k3prog\n";
        签名 = 密钥.签名(新程序);
        ASSERT_FALSE(签名->empty());
        // The handlers read the fixture's members at request time, so a test changes what is
        // served by assigning to them between runs, without restarting the server. There is no
        // lock: assign only while no request is under way.
        服务.Get("/new", [this](const httplib::Request&, httplib::Response& r) {
            if (中断下载) {
                中途断开(r, 新程序);
            } else {
                r.set_content(新程序, "application/octet-stream");
            }
        });
        服务.Get("/new.sig", [this](const httplib::Request&, httplib::Response& r) {
            if (!签名) {
                r.status = 404;
            } else {
                r.set_content(*签名, "application/octet-stream");
            }
        });
        服务.Get("/new.sha256", [this](const httplib::Request&, httplib::Response& r) {
            if (摘要.empty()) {
                r.status = 404;
            } else {
                r.set_content(摘要, "text/plain");
            }
        });
        // Binding before the thread starts makes 端口 known to 参数(). The loop below then waits for
        // the server to run, so that a quick test cannot call stop() before there is anything to
        // stop and hang in join().
        端口 = 服务.bind_to_any_port("127.0.0.1");
        线程 = std::thread([this] { 服务.listen_after_bind(); });
        while (!服务.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void TearDown() override {
        // listen_after_bind() returns only once the server is stopped, so stop() has to come
        // before join().
        服务.stop();
        线程.join();
        fs::remove_all(目录);
    }

    更新参数 参数(const std::string& 路径 = "/new") const {
        return {"宸衡安徽快3全能版", "1.41", "1.5",
                "http://127.0.0.1:" + std::to_string(端口) + 路径, "k3prog"};
    }

    // Runs the update in this process with the real network and file layers, but with 公钥表 as the
    // accepted keys, so a test decides whose signature counts.
    更新结果 运行(const 更新参数& p) {
        auto 网络 = 新建系统HTTP平台();
        auto 系统 = 新建系统文件与进程();
        return 执行更新(p, 目录.string(), *网络, *系统, 公钥表);
    }

    // The new build runs as a process of its own and may write its marker after 运行() has returned,
    // so this polls every 50 ms for up to 30 seconds.
    bool 等到启动() const {
        return 轮询直到([this] { return fs::exists(目录 / "started"); }, 30000, 50);
    }

    httplib::Server 服务;
    std::thread 线程;
    int 端口 = 0;
    fs::path 目录, 程序;
    测试::类_测试签名密钥 密钥;
    // Initialised from 密钥, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::vector<签名公钥> 公钥表{密钥.公钥()};
    std::string 新程序, 摘要;
    std::optional<std::string> 签名; // 404 when there is none
    bool 中断下载 = false;
};

} // namespace

TEST_F(更新服务, ReplacesTheProgramWithTheVerifiedBuildAndStartsIt) {
    const auto 结果 = 运行(参数());
    ASSERT_TRUE(结果.成功) << 结果.消息;
    EXPECT_EQ(读(程序), 新程序);
    EXPECT_TRUE((fs::status(程序).permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_TRUE(等到启动());
    for (const auto& 项 : fs::directory_iterator(目录)) {
        // The names are checked one by one instead of as an exact set because "started" now lies
        // in the folder too.
        EXPECT_EQ(项.path().filename().string().find(".new-"), std::string::npos);
    }
}

TEST_F(更新服务, RefusesAndLeavesTheOldProgramUntouched) {
    struct 例 {
        std::string 摘要;
        更新参数 参数;
        std::string 消息片段;
    };
    // Well formed, with 64 hex digits, so it gets past the format check and fails on the
    // comparison.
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
    // Each row spoils one thing and names a fragment of the message expected for it. An empty
    // digest makes the server answer 404, and /missing has no handler. The rows copy 摘要 here, so
    // the loop overwriting the member does not affect the later ones.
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
    // This file would exist if a shell had ever expanded the odd address.
    EXPECT_FALSE(fs::exists(目录 / "pwned"));
}

// Whoever answers in the publisher's place can serve any build with a matching digest, but not a
// signature that one of the built-in keys made over it.
TEST_F(更新服务, OnlyABuildThePublisherSignedIsInstalled) {
    // Copied because the loop below overwrites both members, and the last check needs the valid
    // pair again.
    const std::string 好签名 = *签名;
    const std::string 原新程序 = 新程序;
    const std::string 别的程序 = "#!/bin/sh\necho pwned > '" + (目录 / "started").string() + "'\n";
    测试::类_测试签名密钥 别的密钥;
    struct 例 {
        const char* 名;
        std::optional<std::string> 签名;
        std::string 消息片段;
        std::string 服务的程序; // served with its own digest
        bool 中断 = false;
    };
    // The signatures are made before the loop changes 新程序, so each covers the bytes named in its
    // row. For the added newline, a signature of 71 bytes grows to 72 and fails on its format,
    // while one of 72 grows to 73 and fails on its size.
    const 例 例表[] = {
        {"unsigned", std::nullopt, "没有发布者的签名", 新程序},
        {"by another key", 别的密钥.签名(新程序), "签名验证不通过", 新程序},
        {"other bytes, digest matching", 好签名, "签名验证不通过", 别的程序},
        {"over other bytes", 密钥.签名(别的程序), "签名验证不通过", 新程序},
        {"empty", "", "签名文件是空的", 新程序},
        {"cut short", 好签名.substr(0, 好签名.size() / 2), "格式不正确", 新程序},
        {"one byte missing", 好签名.substr(0, 好签名.size() - 1), "格式不正确", 新程序},
        // A signature is 70 to 72 bytes long; one byte more than 72 is too long to be one.
        {"a byte too many", 好签名 + "\n", 好签名.size() < 72 ? "格式不正确" : "过大", 新程序},
        {"base64 instead of DER", "MEUCIQDx", "格式不正确", 新程序},
        {"longer than a signature", std::string(100, '0'), "过大", 新程序},
        {"beyond the download cap", std::string(签名文件上限 + 1, '0'), "无法下载新版本的签名文件",
         新程序},
        {"build cut short", 好签名, "无法下载新版本（", 新程序, true},
    };
    for (const auto& e : 例表) {
        签名 = e.签名;
        新程序 = e.服务的程序;
        // The digest always matches the build being served, so it cannot be the cause of a
        // refusal; what remains is the signature or, in the last row, the broken download.
        摘要 = 取SHA256(新程序);
        中断下载 = e.中断;
        const auto 结果 = 运行(参数());
        EXPECT_FALSE(结果.成功) << e.名;
        EXPECT_NE(结果.消息.find(e.消息片段), std::string::npos) << e.名 << ": " << 结果.消息;
        EXPECT_NE(结果.消息.find("原程序未改动"), std::string::npos) << e.名 << ": " << 结果.消息;
        EXPECT_EQ(读(程序), "OLD PROGRAM") << e.名;
        // The exact set rules out a temporary file, a saved signature and the "started" marker at
        // once.
        EXPECT_EQ(文件名(目录), std::set<std::string>{"k3prog"}) << e.名 << ": nothing beside it";
    }
    // A program that carries no key accepts no signature.
    签名 = 好签名;
    // Build, digest and signature are all valid again, which leaves the empty key table as the
    // only reason to refuse.
    新程序 = 原新程序;
    摘要 = 取SHA256(新程序);
    中断下载 = false;
    公钥表.clear();
    EXPECT_NE(运行(参数()).消息.find("签名验证不通过"), std::string::npos);
    EXPECT_EQ(读(程序), "OLD PROGRAM");
    EXPECT_FALSE(fs::exists(目录 / "started"));
}

TEST_F(更新服务, TheRunTellsTheUserWhyItDidNothingAndEndsWithACode) {
    // Goes through the updater's outer entry with raw arguments, so the exit code and the message
    // box are checked as well as the outcome.
    const auto 运行全程 = [this](const std::vector<std::string>& 实参, fakes::类_记录消息框& 框) {
        auto 网络 = 新建系统HTTP平台();
        auto 系统 = 新建系统文件与进程();
        return 运行更新器(实参, 目录.string(), *网络, *系统, 框, 公钥表);
    };
    const auto p = 参数();
    const std::vector<std::string> 五个 = {p.软件名称, p.当前版本, p.新版本, p.更新地址,
                                           p.程序文件名};

    fakes::类_记录消息框 少了一个;
    // Four arguments instead of five give code 2; the refused updates below give 1.
    EXPECT_EQ(运行全程({五个.begin(), 五个.end() - 1}, 少了一个), 2);
    ASSERT_EQ(少了一个.记录.size(), 1u);
    EXPECT_NE(少了一个.记录[0].文本.find("五个参数"), std::string::npos);

    // Signed by a throwaway key pair. The digest from SetUp still matches, so only the signature
    // is wrong.
    签名 = 测试::类_测试签名密钥().签名(新程序);
    fakes::类_记录消息框 外来签名;
    EXPECT_EQ(运行全程(五个, 外来签名), 1);
    EXPECT_EQ(外来签名.记录,
              (std::vector<fakes::类_记录消息框::消息>{
                  {"更新失败：新版本的签名验证不通过：它不是发布者的密钥所签，或所签的不是下载到的"
                   "这些字节，原程序未改动。",
                   消息图标::错误}}));
    EXPECT_EQ(读(程序), "OLD PROGRAM");

    // The valid signature is put back first, so that the digest of 64 "f" is the only fault and
    // its message is the one shown.
    签名 = 密钥.签名(新程序);
    摘要 = std::string(64, 'f') + "\n";
    fakes::类_记录消息框 错摘要;
    EXPECT_EQ(运行全程(五个, 错摘要), 1);
    EXPECT_EQ(错摘要.记录,
              (std::vector<fakes::类_记录消息框::消息>{
                  {"更新失败：下载的新版本校验不符，原程序未改动。", 消息图标::错误}}));
    EXPECT_EQ(读(程序), "OLD PROGRAM");

    // The successful run has to come last: it replaces the program, and the checks above expect
    // the old one. It shows no box.
    摘要 = 取SHA256(新程序);
    fakes::类_记录消息框 成功;
    EXPECT_EQ(运行全程(五个, 成功), 0);
    EXPECT_TRUE(成功.记录.empty());
    EXPECT_TRUE(等到启动());
}

// The updater's executable exists in builds with the Qt programs; it trusts the key pair the build
// made for its tests when the build was told to.
#ifdef K3_UPDATER_PATH
TEST_F(更新服务, TheUpdaterProgramDoesTheWholeJobFromItsOwnDirectory) {
#ifndef K3_UPDATE_TEST_PRIVATE_KEY
    GTEST_SKIP() << "the updater trusts no test key: configure with -DK3_UPDATE_TEST_KEY=ON";
#else
    const 测试::类_测试签名密钥 构建密钥(K3_UPDATE_TEST_PRIVATE_KEY);
    ASSERT_TRUE(构建密钥.有效());
    // The separate executable does not see 公钥表, only the keys built into it, so the build's test
    // key has to sign here instead of 密钥.
    签名 = 构建密钥.签名(新程序);
    const fs::path 更新器 = 目录 / "更新器";
    // The updater is given a bare file name and no folder, so it is placed beside the program that
    // it is to replace.
    fs::copy_file(K3_UPDATER_PATH, 更新器);
    const auto p = 参数();
    const pid_t 子 = ::fork();
    // If execl fails, _exit ends the child at once; otherwise a second copy of the test run would
    // carry on from here. Its code 127 then fails the status check below.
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
    // waitpid covered only the updater, and the build it started may still be about to write its
    // marker.
    EXPECT_TRUE(等到启动());
#endif
}
#endif
