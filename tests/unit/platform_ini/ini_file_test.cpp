// Tests of the settings file on disk: Windows profile rules, GBK bytes, nothing else disturbed.
#include "platform/ini_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "platform/path_text.h"
#include "tests/fakes/scratch_dir.h"
#include "text/gbk.h"

#ifdef _WIN32
#include <memory>
#include <windows.h>
#else
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#endif

using namespace k3;
namespace fs = std::filesystem;

namespace {

struct INI夹具 : ::testing::Test {

    void 写入(const std::string& 字节) { std::ofstream(文本路径(路径), std::ios::binary) << 字节; }
    std::string 读出() const {
        std::ifstream 文件(文本路径(路径), std::ios::binary);
        return {std::istreambuf_iterator<char>(文件), std::istreambuf_iterator<char>()};
    }

    fakes::测试目录 目录{"k3_ini_"};
    std::string 路径 = 目录.文件("配置.ini");
    类_INI文件 ini;
};

const char* const 节 = "宸衡安徽快3全能版";

} // namespace

TEST_F(INI夹具, MissingFileSectionOrKeyReadsTheDefault) {
    EXPECT_EQ(ini.读文本(路径, 节, "公式期数", "3"), "3");
    写入(转GBK("[别的]\r\n公式期数=1\r\n"));
    EXPECT_EQ(ini.读文本(路径, 节, "公式期数", "3"), "3");
    写入(转GBK(std::string("[") + 节 + "]\r\n群发结束语=x\r\n"));
    EXPECT_EQ(ini.读文本(路径, 节, "公式期数", "3"), "3");
}

TEST_F(INI夹具, WritingCreatesTheFileAsGbkWithCrLfLines) {
    ASSERT_TRUE(ini.写文本(路径, 节, "公式期数", "2"));
    ASSERT_TRUE(ini.写文本(路径, 节, "带上开奖号", "真"));
    EXPECT_EQ(读出(), 转GBK(std::string("[") + 节 + "]\r\n公式期数=2\r\n带上开奖号=真\r\n"));
    ASSERT_TRUE(ini.写文本(路径, 节, "公式期数", "1"));
    EXPECT_EQ(ini.读文本(路径, 节, "公式期数", "3"), "1");
    EXPECT_EQ(ini.读文本(路径, 节, "带上开奖号", "假"), "真");
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(目录.路径), fs::directory_iterator()), 1);
}

TEST_F(INI夹具, ReadsLikeWindowsProfileFiles) {
    写入("; comment\r\n[Main]\r\n  KEY =  \"quoted value\"  \r\nother=1\n[main]\r\nkey=second\r\n");
    EXPECT_EQ(ini.读文本(路径, "MAIN", "key", "d"), "quoted value");
    EXPECT_EQ(ini.读文本(路径, "main", "Other", "d"), "1");
}

TEST_F(INI夹具, AddsKeysAtTheEndOfTheirSectionAndKeepsTheRest) {
    写入("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
    ASSERT_TRUE(ini.写文本(路径, "a", "z", "3"));
    ASSERT_TRUE(ini.写文本(路径, "c", "w", "4"));
    EXPECT_EQ(读出(), "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n\r\n[c]\r\nw=4\r\n");
}

TEST_F(INI夹具, GbkSecondBytesNeverMatchAsciiSyntax) {
    // GBK characters whose second byte is an ASCII letter (0x57) or "]" (0x5D): such bytes must
    // neither end a section name nor be folded to lower case.
    写入(std::string("[\xC5\x5D\xC5\x57]\r\nk=v\r\n"));
    EXPECT_EQ(ini.读文本(路径, 转UTF8("\xC5\x5D\xC5\x57"), "k", "d"), "v");
    EXPECT_EQ(ini.读文本(路径, 转UTF8("\xC5\x5D\xC5\x77"), "k", "d"), "d");
}

TEST_F(INI夹具, UnwritablePlaceFailsWithoutThrowing) {
    EXPECT_FALSE(ini.写文本(目录.文件("无此目录/k3.ini"), 节, "公式期数", "1"));
    // Something that cannot be read as a file is left alone rather than replaced.
    const fs::path 目录项 = 目录.路径 / "dir.ini";
    fs::create_directories(目录项);
    EXPECT_FALSE(ini.写文本(路径文本(目录项), 节, "公式期数", "1"));
    EXPECT_EQ(ini.读文本(路径文本(目录项), 节, "公式期数", "3"), "3");
    EXPECT_TRUE(fs::is_directory(目录项));
}

#ifdef _WIN32
// A settings file that arrived read-only is hidden with that mark gone, so saving still works.
TEST_F(INI夹具, HidingLeavesHiddenAloneSoAReadOnlyFileCanStillBeSaved) {
    ASSERT_TRUE(ini.写文本(路径, 节, "公式期数", "2"));
    const std::wstring 宽路径 = 文本路径(路径).wstring();
    // However the test ends, the scratch folder must stay removable.
    const std::unique_ptr<const wchar_t, void (*)(const wchar_t*)> 复原(
        宽路径.c_str(), [](const wchar_t* p) { SetFileAttributesW(p, FILE_ATTRIBUTE_NORMAL); });
    ASSERT_TRUE(
        SetFileAttributesW(宽路径.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(ini.隐藏(路径));
    // Wine reports every plain file as archived, so that mark is not asked about.
    const DWORD 属性 = GetFileAttributesW(宽路径.c_str());
    EXPECT_EQ(属性 & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_TRUE(ini.写文本(路径, 节, "公式期数", "1"));
    EXPECT_EQ(ini.读文本(路径, 节, "公式期数", "3"), "1");
    EXPECT_FALSE(ini.隐藏(目录.文件("无此文件.ini")));
}
#endif

// Notepad saves UTF-8, with a byte-order mark or without: the user's values are read, and a
// write replaces the key in the same section, the whole file then GBK again.
TEST_F(INI夹具, ReadsUtf8AsTheUserSavedItAndWritesItBackAsGbkInPlace) {
    const std::string 文本 = std::string("[") + 节 + "]\r\n公式期数=2\r\n群发结束语=祝大家中奖\r\n";
    for (const std::string 标记 : {"", "\xEF\xBB\xBF"}) {
        写入(标记 + 文本);
        EXPECT_EQ(ini.读文本(路径, 节, "公式期数", "3"), "2") << 标记.size();
        EXPECT_EQ(ini.读文本(路径, 节, "群发结束语", ""), "祝大家中奖") << 标记.size();
        ASSERT_TRUE(ini.写文本(路径, 节, "公式期数", "1"));
        EXPECT_EQ(读出(),
                  转GBK(std::string("[") + 节 + "]\r\n公式期数=1\r\n群发结束语=祝大家中奖\r\n"))
            << 标记.size();
    }
    // The section's GBK bytes do not pass for UTF-8, so a GBK file is read as GBK.
    写入(转GBK(文本));
    EXPECT_EQ(ini.读文本(路径, 节, "群发结束语", ""), "祝大家中奖");
}

#ifndef _WIN32
TEST_F(INI夹具, AReadOnlyFileIsNeverReplacedAndTheUserIsToldOnce) {
    std::vector<std::string> 消息;
    类_INI文件 带提示([&](const std::string& m) { 消息.push_back(m); });
    写入(转GBK(std::string("[") + 节 + "]\r\n公式期数=2\r\n"));
    const std::string 原样 = 读出();
    fs::permissions(文本路径(路径), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(带提示.写文本(路径, 节, "公式期数", "1"));
    EXPECT_FALSE(带提示.写多项(路径, 节, {{"计划员", "超神计划"}, {"已选玩法", ""}}));
    EXPECT_EQ(读出(), 原样);
    EXPECT_EQ(带提示.读文本(路径, 节, "公式期数", "3"), "2");
    EXPECT_EQ(消息, std::vector<std::string>{std::string(配置只读消息)});
}

TEST_F(INI夹具, ALinkStaysALinkAndItsFileIsWritten) {
    const std::string 目标 = 目录.文件("真的配置.ini");
    std::ofstream(文本路径(目标), std::ios::binary) << "[a]\r\nx=1\r\n";
    fs::create_symlink("真的配置.ini", 文本路径(路径));
    ASSERT_TRUE(ini.写文本(路径, "a", "y", "2"));
    EXPECT_TRUE(fs::is_symlink(文本路径(路径)));
    EXPECT_EQ(读出(), "[a]\r\nx=1\r\ny=2\r\n");
    // A link to a file not yet there creates that file.
    fs::remove(文本路径(目标));
    ASSERT_TRUE(ini.写文本(路径, "a", "z", "3"));
    EXPECT_TRUE(fs::is_symlink(文本路径(路径)));
    EXPECT_EQ(读出(), "[a]\r\nz=3\r\n");
}

// A FIFO named like the file would hold a plain open() until something writes to it.
TEST_F(INI夹具, AFifoIsNeitherWaitedOnNorReplaced) {
    ASSERT_EQ(::mkfifo(路径.c_str(), 0644), 0);
    EXPECT_EQ(ini.读文本(路径, 节, "公式期数", "3"), "3");
    EXPECT_FALSE(ini.写文本(路径, 节, "公式期数", "1"));
    EXPECT_TRUE(fs::is_fifo(文本路径(路径)));
}

// Two settings go in one replacement: a writer killed at any moment leaves both old or both new,
// and the temporary files the killed writers left are cleared by the next write.
TEST_F(INI夹具, AWriterKilledBetweenTwoSettingsLeavesBothOrNeither) {
    ASSERT_TRUE(ini.写多项(路径, 节, {{"计划员", "甲"}, {"已选玩法", "甲"}}));
    for (int 次 = 0; 次 < 20; ++次) {
        const pid_t 子 = ::fork();
        ASSERT_GE(子, 0);
        if (子 == 0) {
            类_INI文件 写者;
            for (int i = 0;; ++i) {
                const char* 名 = i % 2 == 0 ? "乙" : "甲";
                写者.写多项(路径, 节, {{"计划员", 名}, {"已选玩法", 名}});
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 次 * 300));
        ::kill(子, SIGKILL);
        ::waitpid(子, nullptr, 0);
        const std::string 计划员 = ini.读文本(路径, 节, "计划员", "");
        EXPECT_TRUE(计划员 == "甲" || 计划员 == "乙") << 计划员;
        EXPECT_EQ(ini.读文本(路径, 节, "已选玩法", ""), 计划员);
    }
    类_INI文件 后来者;
    ASSERT_TRUE(后来者.写文本(路径, 节, "公式期数", "2"));
    EXPECT_EQ(std::distance(fs::directory_iterator(目录.路径), fs::directory_iterator()), 1);
}
#endif
