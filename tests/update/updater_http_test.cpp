// The updater against a real HTTP server on loopback: download, verify, replace, start, or refuse.
#include "hash/hash.h"
#include "platform/poll.h"
#include "tests/fakes/recording_message_box.h"
#include "tests/update/read_only_dir.h"
#include "tests/update/test_signing_key.h"
#include "tools/updater/release_signature.h"
#include "tools/updater/updater_run.h"
#include "tools/updater/updater_steps.h"
#include "update/release_manifest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

// Serves /new (a shell script that leaves a marker file), /new.manifest and /new.sig, as the test
// sets them; the manifest signed by a key pair made for the test.
class 更新服务 : public ::testing::Test {
protected:
    enum class 下载方式 { 整个, 中途断开, 状态500, 无尽 };

    void SetUp() override {
        目录 = fs::temp_directory_path() / ("k3_updater_" + std::to_string(::getpid()));
        fs::remove_all(目录);
        fs::create_directories(目录);
        程序 = 目录 / "k3prog";
        // Each build leaves who it is and its arguments in a marker file.
        原程序 = "#!/bin/sh\necho old \"$@\" > '" + (目录 / "started").string() + "'\n";
        std::ofstream(程序, std::ios::binary) << 原程序;
        fs::permissions(程序, fs::perms::owner_all);
        新程序 = "#!/bin/sh\necho new \"$@\" > '" + (目录 / "started").string() + "'\n";
        发布(清单内容());
        服务.Get("/new", [this](const httplib::Request&, httplib::Response& r) {
            switch (方式) {
            case 下载方式::整个:
                r.set_content(新程序, "application/octet-stream");
                break;
            case 下载方式::中途断开:
                中途断开(r, 新程序);
                break;
            case 下载方式::状态500:
                r.status = 500;
                break;
            case 下载方式::无尽:
                // Chunked, with no length: only a cap counted while receiving ends it.
                r.set_chunked_content_provider("application/octet-stream",
                                               [](std::size_t, httplib::DataSink& 出) {
                                                   static const std::string 块(65536, '\0');
                                                   return 出.write(块.data(), 块.size());
                                               });
                break;
            }
        });
        服务.Get("/new.manifest", [this](const httplib::Request&, httplib::Response& r) {
            if (!清单) {
                r.status = 404;
            } else {
                r.set_content(*清单, "text/plain");
            }
        });
        服务.Get("/new.sig", [this](const httplib::Request&, httplib::Response& r) {
            if (!签名) {
                r.status = 404;
            } else {
                r.set_content(*签名, "application/octet-stream");
            }
        });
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

    // The manifest the publisher writes for the new build, as version 1.5 of k3prog.
    发布清单 清单内容() const { return {"k3prog", "1.5", 新程序.size(), 取SHA256(新程序)}; }
    // Serves the manifest with the publisher's signature over it.
    void 发布(const 发布清单& 内容) {
        清单 = 写发布清单(内容);
        签名 = 密钥.签名(*清单);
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

    // What the build that was started wrote, once it has written it.
    std::string 启动记录() const {
        std::string 记录;
        轮询直到(
            [&] {
                记录 = 读(目录 / "started");
                return !记录.empty() && 记录.back() == '\n';
            },
            30000, 50);
        return 记录;
    }

    httplib::Server 服务;
    std::thread 线程;
    int 端口 = 0;
    fs::path 目录, 程序;
    测试::类_测试签名密钥 密钥;
    std::vector<签名公钥> 公钥表{密钥.公钥()};
    std::string 原程序, 新程序;
    std::optional<std::string> 清单; // 404 when there is none
    std::optional<std::string> 签名; // 404 when there is none
    下载方式 方式 = 下载方式::整个;
};

} // namespace

TEST_F(更新服务, ReplacesTheProgramWithTheVerifiedBuildAndStartsIt) {
    const auto 结果 = 运行(参数());
    ASSERT_TRUE(结果.成功) << 结果.消息;
    EXPECT_EQ(读(程序), 新程序);
    EXPECT_TRUE((fs::status(程序).permissions() & fs::perms::owner_exec) != fs::perms::none);
    // The new build hears what it was started for, so that it does not start the update again.
    EXPECT_EQ(启动记录(), "new --after-update 1.5\n");
    EXPECT_EQ(文件名(目录), (std::set<std::string>{"k3prog", "started"}));
}

// Every way the release can fail to be the one the publisher meant is refused with its own
// reason, and the old program stays byte for byte with nothing beside it.
TEST_F(更新服务, RefusesWhatThePublisherDidNotMeanAndLeavesTheOldProgramByteForByte) {
    测试::类_测试签名密钥 别的密钥;
    const 发布清单 真 = 清单内容();
    const auto 改 = [&](auto 改动) {
        发布清单 c = 真;
        改动(c);
        return c;
    };
    struct 例 {
        const char* 名;
        std::function<void()> 布置;
        std::string 消息片段;
        更新参数 参数;
    };
    auto 坏文件名 = 参数();
    坏文件名.程序文件名 = "../k3prog";
    auto 坏地址 = 参数();
    坏地址.更新地址 = "file:///etc/passwd";
    auto 关闭的端口 = 参数();
    关闭的端口.更新地址 = "http://127.0.0.1:1/new";
    auto 非版本 = 参数();
    非版本.新版本 = "1.5 $(touch " + (目录 / "pwned").string() + ")";
    auto 同版 = 参数();
    同版.新版本 = "1.41";
    const 例 例表[] = {
        {"no manifest", [&] { 清单.reset(); }, "没有发布清单", 参数()},
        {"manifest beyond its cap", [&] { 清单 = std::string(发布清单上限 + 1, 'k'); }, "过大",
         参数()},
        {"manifest garbled, signed",
         [&] {
             清单 = "k3-release 1\nversion=1.5\n";
             签名 = 密钥.签名(*清单);
         },
         "发布清单格式不正确", 参数()},
        {"unsigned", [&] { 签名.reset(); }, "没有发布者的签名", 参数()},
        {"signed by another key", [&] { 签名 = 别的密钥.签名(*清单); }, "签名验证不通过", 参数()},
        {"manifest changed after signing",
         [&] { 清单 = 写发布清单(改([&](发布清单& c) { c.SHA256 = 取SHA256("other"); })); },
         "签名验证不通过", 参数()},
        {"signature cut short", [&] { 签名 = 签名->substr(0, 签名->size() / 2); }, "格式不正确",
         参数()},
        {"an older release replayed", [&] { 发布(改([](发布清单& c) { c.版本 = "1.3"; })); },
         "拒绝降级", 参数()},
        {"the running release announced as newer",
         [&] { 发布(改([](发布清单& c) { c.版本 = "1.41"; })); }, "不是服务器公布的新版本", 参数()},
        {"a release under another version", [&] { 发布(改([](发布清单& c) { c.版本 = "1.6"; })); },
         "不是服务器公布的新版本", 参数()},
        {"no newer than the running one", [&] { 发布(改([](发布清单& c) { c.版本 = "1.41"; })); },
         "并不比当前", 同版},
        {"another program", [&] { 发布(改([](发布清单& c) { c.程序 = "k3other"; })); },
         "另一个程序", 参数()},
        {"build larger than the manifest says", [&] { 发布(改([](发布清单& c) { c.大小 -= 1; })); },
         "比发布清单写的大", 参数()},
        {"2 GiB chunked build", [&] { 方式 = 下载方式::无尽; }, "比发布清单写的大", 参数()},
        {"build shorter than the manifest says",
         [&] { 发布(改([](发布清单& c) { c.大小 += 1; })); }, "大小与发布清单不符", 参数()},
        {"other bytes of that size",
         [&] { 发布(改([&](发布清单& c) { c.SHA256 = 取SHA256(新程序 + "x"); })); }, "校验不符",
         参数()},
        {"build cut short", [&] { 方式 = 下载方式::中途断开; }, "无法下载新版本（", 参数()},
        {"build download fails", [&] { 方式 = 下载方式::状态500; }, "无法下载新版本（", 参数()},
        {"service gone", [] {}, "无法下载新版本的发布清单", 关闭的端口},
        {"not a version", [] {}, "不是一个版本号", 非版本},
        {"file name leaves the folder", [] {}, "文件名", 坏文件名},
        {"not http", [] {}, "http", 坏地址},
    };
    for (const auto& e : 例表) {
        发布(真);
        方式 = 下载方式::整个;
        e.布置();
        const auto 结果 = 运行(e.参数);
        EXPECT_FALSE(结果.成功) << e.名;
        EXPECT_NE(结果.消息.find(e.消息片段), std::string::npos) << e.名 << ": " << 结果.消息;
        EXPECT_EQ(读(程序), 原程序) << e.名;
        EXPECT_EQ(文件名(目录), std::set<std::string>{"k3prog"}) << e.名 << ": nothing beside it";
    }
    EXPECT_FALSE(fs::exists(目录 / "pwned"));
    // A program that carries no key accepts no release.
    发布(真);
    方式 = 下载方式::整个;
    公钥表.clear();
    EXPECT_NE(运行(参数()).消息.find("签名验证不通过"), std::string::npos);
    EXPECT_EQ(读(程序), 原程序);
}

// A folder the updater cannot write to: refused with its reason, the old program as it was.
TEST_F(更新服务, AReadOnlyFolderLeavesTheOldProgramAndSaysWhy) {
    测试::只读目录 只读(目录);
    if (!只读.有效()) {
        GTEST_SKIP() << "cannot make a folder read-only here";
    }
    const auto 结果 = 运行(参数());
    EXPECT_FALSE(结果.成功);
    EXPECT_TRUE(结果.重启原程序);
    EXPECT_NE(结果.消息.find("无法写入新版本"), std::string::npos) << 结果.消息;
    EXPECT_EQ(读(程序), 原程序);
}

// A server that trickles is given up after the build's low-speed time, not its five minutes.
TEST_F(更新服务, AServerThatTricklesIsCutOffByTheMinimumRate) {
    服务.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("application/octet-stream",
                                       [](std::size_t, httplib::DataSink& 出) {
                                           std::this_thread::sleep_for(std::chrono::seconds(1));
                                           return 出.write("x", 1);
                                       });
    });
    HTTP设置 设置;
    设置.总超时毫秒 = 300000;
    设置.最低速率 = 程序最低速率;
    设置.低速时长毫秒 = 程序低速时长毫秒;
    HTTP请求 请求;
    请求.地址 = "http://127.0.0.1:" + std::to_string(端口) + "/slow";
    const auto 开始 = std::chrono::steady_clock::now();
    const HTTP应答 应答 = 新建系统HTTP平台()->新建连接(设置)->执行(请求);
    const auto 秒 =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - 开始)
            .count();
    EXPECT_FALSE(应答.成功);
    EXPECT_GE(秒, 程序低速时长毫秒 / 1000 - 1);
    EXPECT_LE(秒, 程序低速时长毫秒 / 1000 + 5) << "cut off by the rate, not by the time-out";
}

TEST_F(更新服务, TheRunTellsTheUserWhyAndStartsTheOldProgramAgain) {
    const auto 运行全程 = [this](const std::vector<std::string>& 实参, fakes::类_记录消息框& 框) {
        auto 网络 = 新建系统HTTP平台();
        auto 系统 = 新建系统文件与进程();
        return 运行更新器(实参, 目录.string(), *网络, *系统, 框, 公钥表);
    };
    const auto p = 参数();
    const std::vector<std::string> 五个 = {p.软件名称, p.当前版本, p.新版本, p.更新地址,
                                           p.程序文件名};

    fakes::类_记录消息框 少了一个;
    EXPECT_EQ(运行全程({五个.begin(), 五个.end() - 1}, 少了一个), 2);
    ASSERT_EQ(少了一个.记录.size(), 1u);
    EXPECT_NE(少了一个.记录[0].文本.find("五个参数"), std::string::npos);
    EXPECT_FALSE(fs::exists(目录 / "started"));

    发布(清单内容());
    签名 = 测试::类_测试签名密钥().签名(*清单);
    fakes::类_记录消息框 外来签名;
    EXPECT_EQ(运行全程(五个, 外来签名), 1);
    EXPECT_EQ(外来签名.记录,
              (std::vector<fakes::类_记录消息框::消息>{
                  {"更新失败：新版本的签名验证不通过：它不是发布者的密钥所签，或所签的不是下载到的"
                   "发布清单，原程序未改动。",
                   消息图标::错误}}));
    EXPECT_EQ(读(程序), 原程序);
    // The old program comes back, told which update it was.
    EXPECT_EQ(启动记录(), "old --after-update 1.5\n");
    fs::remove(目录 / "started");

    发布(清单内容());
    fakes::类_记录消息框 成功;
    EXPECT_EQ(运行全程(五个, 成功), 0);
    EXPECT_TRUE(成功.记录.empty());
    EXPECT_EQ(启动记录(), "new --after-update 1.5\n");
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
    签名 = 构建密钥.签名(*清单);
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
    EXPECT_EQ(启动记录(), "new --after-update 1.5\n");
#endif
}
#endif
