// The updater on Windows against the host's draw service, which serves the stand-in program
// args_echo.exe as the new build with a release manifest signed with the build's test key: the
// steps in-process with the signature checked through CNG, then the updater's own executable,
// written out from the image a program carries, replacing and starting the program.
#include "platform/file.h"
#include "platform/path_text.h"
#include "platform/poll.h"
#include "platform/process.h"
#include "service_suite.h"
#include "signature/update_keys.h"
#include "tests/fakes/recording_message_box.h"
#include "tests/fakes/scratch_dir.h"
#include "tests/wine/process_job.h"
#include "tools/updater/updater_run.h"
#include "tools/updater/updater_steps.h"
#include "update/updater_image.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

using namespace k3;
namespace fs = std::filesystem;

namespace {

class 更新器测试 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() { 启动服务(); }

    void SetUp() override {
        // An updater that fails shows its message and waits for a click nobody gives.
        ASSERT_TRUE(测试::子进程随本进程结束());
        ASSERT_TRUE(服务->控制("/reset"));
        ASSERT_TRUE(原子写文件(程序(), "OLD PROGRAM"));
        新程序 = 读整个文件(系统->运行目录() + "/args_echo.exe").value_or("");
        ASSERT_FALSE(新程序.empty());
    }
    std::string 程序() const { return 目录.文件("k3prog.exe"); }
    std::vector<std::string> 实参() const {
        return {"宸衡安徽快3全能版", "1.41", "1.5",
                "http://127.0.0.1:" + std::to_string(服务->主端口) + "/update/k3-new",
                "k3prog.exe"};
    }

    int 运行(const std::vector<std::string>& 实参) {
        return 运行更新器(实参, 路径文本(目录.路径), *网络, *系统, 消息框, 内置更新公钥());
    }

    std::set<std::string> 文件名() const {
        std::set<std::string> 名;
        for (const auto& 项 : fs::directory_iterator(目录.路径)) {
            名.insert(路径文本(项.path().filename()));
        }
        return 名;
    }

    bool 等到启动() const {
        return 轮询直到([this] { return fs::exists(目录.路径 / "started"); }, 30000, 50);
    }

    std::unique_ptr<类_文件与进程> 系统 = 新建系统文件与进程();
    std::unique_ptr<HTTP平台> 网络 = 新建系统HTTP平台();
    fakes::类_记录消息框 消息框;
    fakes::测试目录 目录{"k3_upd_"};
    std::string 新程序;
};

} // namespace

TEST_F(更新器测试, ReplacesTheProgramWithTheVerifiedBuildAndStartsIt) {
    EXPECT_EQ(运行(实参()), 0);
    EXPECT_TRUE(消息框.记录.empty());
    EXPECT_EQ(读整个文件(程序()), 新程序);
    EXPECT_TRUE(等到启动());
    for (const auto& 项 : fs::directory_iterator(目录.路径)) {
        EXPECT_EQ(项.path().filename().string().find(".new-"), std::string::npos);
    }
}

TEST_F(更新器测试, AlteredBytesLeaveTheOldProgramByteForByte) {
    ASSERT_TRUE(服务->控制("/fault", "altered-update"));
    EXPECT_EQ(运行(实参()), 1);
    ASSERT_EQ(消息框.记录.size(), 1u);
    EXPECT_NE(消息框.记录[0].文本.find("校验不符"), std::string::npos) << 消息框.记录[0].文本;
    EXPECT_EQ(读整个文件(程序()), "OLD PROGRAM");
    auto 越界 = 实参();
    越界[4] = "C:k3prog.exe";
    EXPECT_EQ(运行(越界), 1);
    EXPECT_EQ(读整个文件(程序()), "OLD PROGRAM");
}

// Each way a server in the publisher's place can answer is refused with its reason, and nothing is
// written beside the program.
TEST_F(更新器测试, ABuildThePublisherDidNotSignLeavesTheOldProgramByteForByte) {
    const struct {
        const char* 故障;
        const char* 消息片段;
    } 例表[] = {
        {"foreign-signature", "签名验证不通过"}, {"wrong-digest", "签名验证不通过"},
        {"no-signature", "没有发布者的签名"},    {"truncated-signature", "格式不正确"},
        {"replayed-build", "拒绝降级"},          {"same-build", "不是服务器公布的新版本"},
        {"fail-download", "无法下载新版本（"},   {"chunked-2g", "比发布清单写的大"},
    };
    for (const auto& e : 例表) {
        ASSERT_TRUE(服务->控制("/reset"));
        ASSERT_TRUE(服务->控制("/fault", e.故障));
        消息框.记录.clear();
        EXPECT_EQ(运行(实参()), 1) << e.故障;
        ASSERT_EQ(消息框.记录.size(), 1u) << e.故障;
        EXPECT_NE(消息框.记录[0].文本.find(e.消息片段), std::string::npos) << 消息框.记录[0].文本;
        EXPECT_EQ(读整个文件(程序()), "OLD PROGRAM") << e.故障;
        EXPECT_EQ(文件名(), std::set<std::string>{"k3prog.exe"}) << e.故障;
    }
    EXPECT_FALSE(fs::exists(目录.路径 / "started"));
}

// As the program hands over: the updater written beside it from the embedded image, started
// detached with the five arguments, Chinese ones included.
TEST_F(更新器测试, TheUpdaterExecutableFromTheImageDoesTheWholeUpdate) {
    const std::string_view 映像 = 更新器映像();
    ASSERT_EQ(std::string(映像), 读整个文件(系统->运行目录() + "/../../tools/updater/更新器.exe"));
    const std::string 更新器 = 目录.文件("更新器.exe");
    ASSERT_TRUE(系统->写可执行文件(更新器, 映像));
    ASSERT_TRUE(系统->启动分离(更新器, 实参()));
    EXPECT_TRUE(等到启动());
    EXPECT_EQ(读整个文件(程序()), 新程序);
}
