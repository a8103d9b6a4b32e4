// Tests of the update check: version comparison, the question, and the hand-over to the updater.
#include "hash/hash.h"
#include "tests/fakes/recording_message_box.h"
#include "tests/fakes/recording_processes.h"
#include "tools/updater/updater_steps.h"
#include "update/update_check.h"
#include "update/version.h"

#include <gtest/gtest.h>

using namespace k3;

// There is no exponent and only one decimal point: "1e5" stops at 1 and "1.4.1" at 1.4. The
// results are compared exactly, so "1.41" and "1.410" must give the same float.
TEST(版本数值, ReadsTheLeadingDecimalNumber) {
    struct 例 {
        const char* 文本;
        float 值;
    };
    const 例 例表[] = {{"1.41", 1.41f},    {"1.410", 1.41f}, {"1.5", 1.5f},  {"1.4.1", 1.4f},
                       {"", 0.0f},         {"abc", 0.0f},    {"v1.5", 0.0f}, {" 2", 2.0f},
                       {"1.", 1.0f},       {".5", 0.5f},     {"-1", -1.0f},  {"1e5", 1.0f},
                       {"1.5 beta", 1.5f}, {"+3", 3.0f},     {"-", 0.0f},    {".", 0.0f}};
    for (const auto& e : 例表) {
        EXPECT_EQ(版本数值(e.文本), e.值) << e.文本;
    }
}

namespace {

class 更新检查 : public ::testing::Test {
protected:
    bool 检查(std::string_view 新版本, std::string_view 地址 = "http://127.0.0.1:1/k3") {
        return 检查更新(环境, 新版本, 地址);
    }

    const 版本信息 版本 = 本版版本信息();
    fakes::类_记录消息框 消息框;
    fakes::类_记录文件与进程 系统;
    int 关闭次数 = 0;
    int 结束次数 = 0;
    // Members are initialised in declaration order, so this one must stay below the version, the
    // fakes and the counters it is built from or captures. The two callbacks only count, which
    // lets a test go on after the program would have ended.
    更新环境 环境{版本,
                  消息框,
                  系统,
                  "/run/dir/更新器",
                  "IMAGE",
                  [this] { ++关闭次数; },
                  [this] { ++结束次数; }};
};

} // namespace

TEST_F(更新检查, GoesOnWithoutAQuestionUnlessTheAnnouncedVersionIsHigher) {
    // The running edition is 1.41, so equal, lower and unreadable versions, the last of which
    // count as 0, all let start-up go on.
    for (const char* v : {"1.41", "1.410", "1.4.1", "", "abc", "1.4", "0"}) {
        EXPECT_TRUE(检查(v)) << v;
    }
    EXPECT_TRUE(消息框.记录.empty());
    EXPECT_EQ(关闭次数, 0);
}

TEST_F(更新检查, CancelStopsStartUpWithNothingWritten) {
    消息框.询问答案 = false;
    EXPECT_FALSE(检查("1.5"));
    EXPECT_EQ(消息框.文本表(),
              std::vector<std::string>{"宸衡安徽快3全能版已经更新至1.5\r\n点击确定立即更新"});
    // The close callback runs although the user refused, while the end callback does not; the
    // false result alone tells the caller to stop.
    EXPECT_EQ(关闭次数, 1);
    EXPECT_TRUE(系统.文件.empty());
    EXPECT_TRUE(系统.启动.empty());
    EXPECT_EQ(结束次数, 0);
}

TEST_F(更新检查, OkWritesTheUpdaterStartsItWithFiveArgumentsAndEnds) {
    // The blank, the semicolon and the dollar sign must arrive as one unchanged argument, and the
    // blank after "1.5" is kept as well.
    const std::string 地址 = "http://127.0.0.1:1/a b;$(x)";
    EXPECT_FALSE(检查("1.5 ", 地址));
    EXPECT_EQ(系统.文件.at("/run/dir/更新器"), "IMAGE");
    ASSERT_EQ(系统.启动.size(), 1u);
    EXPECT_EQ(系统.启动[0].程序, "/run/dir/更新器");
    // The order is a contract with the updater: title, running version, new version, address, and
    // the program's file name with the platform's suffix.
    EXPECT_EQ(系统.启动[0].参数,
              (std::vector<std::string>{"宸衡安徽快3全能版", "1.41", "1.5 ", 地址,
                                        "宸衡安徽快3计划全能版" + std::string(可执行后缀())}));
    EXPECT_EQ(结束次数, 1);
}

TEST_F(更新检查, AnUpdaterAlreadyThereIsStartedUnchangedAndFailuresStillEnd) {
    系统.文件["/run/dir/更新器"] = "OLD";
    // Starting the updater now fails, yet the end callback must still run once. The file keeps its
    // old content because one already at that path is not written over.
    系统.可启动 = false;
    EXPECT_FALSE(检查("2"));
    EXPECT_EQ(系统.文件.at("/run/dir/更新器"), "OLD");
    EXPECT_EQ(结束次数, 1);
}

// Sixty-four hex digits are read and returned in lower case, and a file name may follow after
// blanks. A 65th digit, a missing one, a non-hex letter or a prefix makes the result empty.
TEST(读摘要文件, AcceptsWhatSha256sumWrites) {
    const std::string 摘要(64, 'a');
    const std::string 大写(64, 'A');
    EXPECT_EQ(读摘要文件(摘要), 摘要);
    EXPECT_EQ(读摘要文件(摘要 + "  k3\n"), 摘要);
    EXPECT_EQ(读摘要文件(大写 + "\n"), 摘要);
    for (const std::string& 坏 : {std::string(), std::string(63, 'a'), 摘要 + "b",
                                  std::string(64, 'g'), "sha256:" + 摘要}) {
        EXPECT_FALSE(读摘要文件(坏)) << 坏;
    }
    // This is the well-known SHA-256 test value for "abc".
    EXPECT_EQ(取SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
