// Tests of the update check: version comparison, the question, and the hand-over to the updater.
#include "hash/hash.h"
#include "tests/fakes/memory_ini.h"
#include "tests/fakes/recording_message_box.h"
#include "tests/fakes/recording_processes.h"
#include "update/release_manifest.h"
#include "update/update_attempt.h"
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

// What the service announces is a version only in the form publishers write; anything else,
// however it starts, offers no update.
TEST(版本文本, OnlyDigitGroupsSeparatedByPointsAreAVersion) {
    for (const char* v : {"1.5", "1.41", "2.0.3", "10.0.0.1", "0"}) {
        EXPECT_TRUE(是版本文本(v)) << v;
    }
    for (const std::string& v : std::vector<std::string>{
             "", "1.5 ", " 1.5", "1.5beta", "v1.5", "1..5", "1.", ".5", "1.2.3.4.5", "-1", "1,5",
             "1.5\n", std::string(33, '9'), std::string(200000, '9')}) {
        EXPECT_FALSE(是版本文本(v)) << v.substr(0, 40);
    }
    EXPECT_TRUE(是版本文本(std::string(32, '9')));
}

namespace {

class 更新检查 : public ::testing::Test {
protected:
    bool 检查(std::string_view 新版本, std::string_view 地址 = "http://127.0.0.1:1/k3") {
        return 检查更新(环境, 新版本, 地址);
    }
    std::string 记录() { return 配置.读文本("/cwd/配置.ini", 版本.软件名称, 更新尝试键, ""); }

    const 版本信息 版本 = 本版版本信息();
    fakes::类_记录消息框 消息框;
    fakes::类_记录文件与进程 系统;
    fakes::类_内存配置 配置;
    int 关闭次数 = 0;
    int 结束次数 = 0;
    更新环境 环境{版本,
                  消息框,
                  系统,
                  "/run/dir/更新器",
                  "IMAGE",
                  [this] { ++关闭次数; },
                  [this] { ++结束次数; },
                  &配置,
                  "/cwd/配置.ini",
                  20000,
                  ""};
};

} // namespace

TEST_F(更新检查, GoesOnWithoutAQuestionUnlessTheAnnouncedTextIsAHigherVersion) {
    for (const std::string& v :
         std::vector<std::string>{"1.41", "1.410", "1.4.1", "", "abc", "1.4", "0", "1.5 ",
                                  "1.5beta", std::string(200000, '9')}) {
        EXPECT_TRUE(检查(v)) << v.substr(0, 40);
    }
    EXPECT_TRUE(消息框.记录.empty());
    EXPECT_EQ(关闭次数, 0);
    EXPECT_TRUE(系统.启动.empty());
}

TEST_F(更新检查, CancelStopsStartUpWithNothingWritten) {
    消息框.询问答案 = false;
    EXPECT_FALSE(检查("1.5"));
    EXPECT_EQ(消息框.文本表(),
              std::vector<std::string>{"宸衡安徽快3全能版已经更新至1.5\r\n点击确定立即更新"});
    EXPECT_EQ(关闭次数, 1);
    EXPECT_TRUE(系统.文件.empty());
    EXPECT_TRUE(系统.启动.empty());
    EXPECT_EQ(记录(), "");
    EXPECT_EQ(结束次数, 0);
}

TEST_F(更新检查, OkWritesTheUpdaterStartsItWithFiveArgumentsAndEnds) {
    const std::string 地址 = "http://127.0.0.1:1/a b;$(x)";
    EXPECT_FALSE(检查("1.5", 地址));
    EXPECT_EQ(系统.文件.at("/run/dir/更新器"), "IMAGE");
    ASSERT_EQ(系统.启动.size(), 1u);
    EXPECT_EQ(系统.启动[0].程序, "/run/dir/更新器");
    EXPECT_EQ(系统.启动[0].参数,
              (std::vector<std::string>{"宸衡安徽快3全能版", "1.41", "1.5", 地址,
                                        "宸衡安徽快3计划全能版" + std::string(可执行后缀())}));
    EXPECT_EQ(记录(), "1.5 20000");
    EXPECT_EQ(结束次数, 1);
}

// When the updater cannot be written or started, or the address could not be handed to it, the
// user is told why and start-up goes on with the program as it is.
TEST_F(更新检查, AnUpdateThatCannotBeHandedOverLeavesTheProgramRunning) {
    struct 例 {
        const char* 名;
        bool 可写, 可启动;
        std::string 地址;
        std::string_view 消息;
    };
    const 例 例表[] = {
        {"read-only folder", false, true, "http://127.0.0.1:1/k3", 更新器写入失败文本},
        {"updater not started", true, false, "http://127.0.0.1:1/k3", 更新器启动失败文本},
        {"not http", true, true, "file:///etc/passwd", 更新地址无效文本},
        {"address too long", true, true, "http://h/" + std::string(更新地址上限, 'a'),
         更新地址无效文本},
    };
    for (const auto& e : 例表) {
        系统.文件.clear();
        系统.启动.clear();
        系统.可写 = e.可写;
        系统.可启动 = e.可启动;
        配置.值表.clear();
        消息框.记录.clear();
        EXPECT_TRUE(检查("1.5", e.地址)) << e.名;
        ASSERT_EQ(消息框.文本表().size(), 2u) << e.名;
        EXPECT_EQ(消息框.文本表()[1], e.消息) << e.名;
        EXPECT_EQ(结束次数, 0) << e.名;
    }
}

// An update that was handed over today and brought the user back here is not started again: the
// user hears once that it did not take, and the program starts as it is. Tomorrow it is offered
// again.
TEST_F(更新检查, TheSameUpdateIsNotStartedAgainTheSameDay) {
    const std::string 已试过 = 今天已试过文本(版本, "1.5");
    EXPECT_NE(已试过.find("1.5"), std::string::npos);
    环境.刚试过的版本 = "1.5"; // the updater started this run, as it does after a failure
    EXPECT_TRUE(检查("1.5"));
    EXPECT_EQ(消息框.文本表(), std::vector<std::string>{已试过});
    EXPECT_EQ(关闭次数, 0);
    EXPECT_TRUE(系统.启动.empty());

    // Started by the user later the same day: the record in the settings file holds it, silently.
    环境.刚试过的版本.clear();
    EXPECT_TRUE(检查("1.5"));
    EXPECT_EQ(消息框.文本表().size(), 1u);
    EXPECT_TRUE(系统.启动.empty());

    // A program whose record is of today but that has not told the user yet tells them.
    记下更新尝试(配置, {"/cwd/配置.ini", 版本.软件名称}, "1.6", 20000, false);
    EXPECT_TRUE(检查("1.6"));
    EXPECT_EQ(消息框.文本表().back(), 今天已试过文本(版本, "1.6"));
    EXPECT_TRUE(系统.启动.empty());

    // A newer version than the one tried, or the next day, is offered as usual.
    EXPECT_FALSE(检查("1.7"));
    环境.今天 = 20001;
    EXPECT_FALSE(检查("1.6"));
    EXPECT_EQ(系统.启动.size(), 2u);
}

TEST(发布清单, ReadsExactlyWhatAPublisherWrites) {
    const 发布清单 清单{"宸衡安徽快3计划全能版", "1.5", 1234, std::string(64, 'a')};
    const std::string 文本 = 写发布清单(清单);
    EXPECT_EQ(文本, "k3-release 1\nprogram=宸衡安徽快3计划全能版\nversion=1.5\nsize=1234\nsha256=" +
                        std::string(64, 'a') + "\n");
    EXPECT_EQ(读发布清单(文本), 清单);
    // Windows line ends, upper-case hex and another order of the keys read the same.
    EXPECT_EQ(读发布清单("k3-release 1\r\nsha256=" + std::string(64, 'A') +
                         "\r\nsize=1234\r\nversion=1.5\r\nprogram=宸衡安徽快3计划全能版\r\n"),
              清单);
    const auto 换 = [&](const std::string& 旧, const std::string& 新) {
        std::string t = 文本;
        t.replace(t.find(旧), 旧.size(), 新);
        return t;
    };
    const std::string 坏表[] = {
        "",
        文本.substr(0, 文本.size() - 1),               // the last line does not end
        换("k3-release 1", "k3-release 2"),            // another format
        换("version=1.5", "version=1.5 "),             // not a version
        换("version=1.5", "version=1.5\nversion=1.6"), // a key twice
        换("size=1234", "size=01234"),
        换("size=1234", "size=0"),
        换("size=1234", "size=-1"),
        换("size=1234", "size=" + std::to_string(程序大小上限 + 1)),
        换("size=1234", "size=99999999999999999999"),
        换(std::string(64, 'a'), std::string(63, 'a')),
        换(std::string(64, 'a'), std::string(64, 'g')),
        换("program=宸衡安徽快3计划全能版", "program="),
        换("program=宸衡安徽快3计划全能版", "program=a\tb"),
        换("program=宸衡安徽快3计划全能版", "program=\xFF"),
        文本 + "extra=1\n",
        文本 + "\n",
        文本 + std::string(发布清单上限, '#'),
    };
    for (const auto& 坏 : 坏表) {
        EXPECT_FALSE(读发布清单(坏)) << 坏.substr(0, 120);
    }
    EXPECT_EQ(取SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
