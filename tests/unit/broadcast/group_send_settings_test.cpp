// Tests of the group-send settings in a real settings file: every line of the closing text comes
// back, and files written the old way read as before.
#include "broadcast/chat_classes.h"
#include "broadcast/group_send_settings.h"
#include "platform/ini_file.h"
#include "platform/path_text.h"
#include "tests/fakes/scratch_dir.h"
#include "text/gbk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace k3;

namespace {

struct 设置夹具 : ::testing::Test {
    fakes::测试目录 目录{"k3-群发-"};
    std::filesystem::path 文件 = 目录.路径 / "配置.ini";
    类_INI文件 配置;
    群发设置位置 位置{路径文本(文件), "快3计划"};

    void 写原样(const std::string& utf8) { std::ofstream(文件, std::ios::binary) << 转GBK(utf8); }
};

TEST_F(设置夹具, ClosingTextComesBackWithEveryLine) {
    EXPECT_EQ(读结束语(配置, 位置), 默认结束语);
    for (const std::string& 文本 : {
             std::string("第一行\r\n第二行\r\n\r\n  第四行有空格  "),
             std::string("单行"),
             std::string(""),
             std::string("反斜杠\\n不是换行\\"),
             std::string("\"引号\"\n只有换行\r"),
             std::string("\"整段在引号里\""),
             std::string(2000, 'x') + "\r\n尾",
             std::string("  首行两端有空格\t\r\n次行"),
             std::string("'单引号'\r\n次行"),
             std::string("\"\"两层引号\"\"\r\n"),
         }) {
        写结束语(配置, 位置, 文本);
        EXPECT_EQ(读结束语(配置, 位置), 文本);
    }
    // Another setting in the same section is untouched.
    写带上开奖号(配置, 位置, false);
    写结束语(配置, 位置, "甲\r\n乙");
    EXPECT_FALSE(读带上开奖号(配置, 位置));
    EXPECT_EQ(配置.读文本(位置.路径, 位置.节, 结束语键, ""), "甲");
}

TEST_F(设置夹具, FileWrittenTheOldWayReadsAsBefore) {
    写原样("[快3计划]\r\n群发结束语=老的第一行\r\n老的第二行\r\n带上开奖号=假\r\n");
    EXPECT_EQ(读结束语(配置, 位置), "老的第一行");
    EXPECT_FALSE(读带上开奖号(配置, 位置));
    写原样("[快3计划]\r\n群发结束语=C:\\路径\\n\r\n");
    EXPECT_EQ(读结束语(配置, 位置), "C:\\路径\\n");
}

// An older build, or a hand in the file, changes only the first line's key: the full text beside
// it is then stale and must not bring back the old closing text.
TEST_F(设置夹具, FullTextCountsOnlyWhileItsFirstLineIsTheStoredOne) {
    写结束语(配置, 位置, "旧的第一行\r\n旧的第二行");
    配置.写文本(位置.路径, 位置.节, 结束语键, "新的结束语");
    EXPECT_EQ(读结束语(配置, 位置), "新的结束语");

    const std::string 全文行 = "群发结束语全文=\"旧的\\r\\n第二行\"\r\n";
    const std::pair<std::string, std::string> 例表[] = {
        {"[快3计划]\r\n群发结束语=旧的\r\n" + 全文行, "旧的\r\n第二行"},
        {"[快3计划]\r\n群发结束语=  旧的  \r\n" + 全文行, "旧的\r\n第二行"},
        {"[快3计划]\r\n群发结束语=手改的\r\n" + 全文行, "手改的"},
        {"[快3计划]\r\n群发结束语=\r\n" + 全文行, ""},
        {"[快3计划]\r\n" + 全文行, std::string(默认结束语)},
    };
    for (const auto& [文件内容, 期望] : 例表) {
        写原样(文件内容);
        EXPECT_EQ(读结束语(配置, 位置), 期望) << 文件内容;
    }
}

TEST_F(设置夹具, DrawLineToggleIsOnUnlessStoredOtherwise) {
    EXPECT_TRUE(读带上开奖号(配置, 位置));
    for (const auto& [值, 期望] :
         {std::pair{"真", true}, {"假", false}, {"", false}, {"1", false}}) {
        配置.写文本(位置.路径, 位置.节, 带上开奖号键, 值);
        EXPECT_EQ(读带上开奖号(配置, 位置), 期望) << 值;
    }
    写带上开奖号(配置, 位置, true);
    EXPECT_EQ(配置.读文本(位置.路径, 位置.节, 带上开奖号键, ""), "真");
}

TEST_F(设置夹具, ChatClassesAreReadAsAListAndFallBackToTheDefaults) {
    using 表 = std::vector<std::string>;
    const 表 默认 = 默认聊天窗口类名表();
    EXPECT_EQ(读聊天窗口类名表(配置, 位置), 默认) << "no file";
#ifdef _WIN32
    EXPECT_EQ(默认, (表{"TXGuiFoundation", "ChatWnd"}));
#else
    EXPECT_EQ(默认, (表{"TXGuiFoundation", "ChatWnd", "QQ"}));
#endif
    const std::pair<std::string, 表> 例表[] = {
        {"", 默认},
        {" , ,，,", 默认},
        {"QQ", {"QQ"}},
        {" QQ , TelegramDesktop ,QQ,,ChatWnd,", {"QQ", "TelegramDesktop", "ChatWnd"}},
        {"QQ，微信 聊天,Qq", {"QQ", "微信 聊天", "Qq"}},
        {"\"QQ, ChatWnd\"", {"QQ", "ChatWnd"}},
    };
    for (const auto& [值, 期望] : 例表) {
        写原样("[快3计划]\r\n聊天窗口类名=" + 值 + "\r\n");
        EXPECT_EQ(读聊天窗口类名表(配置, 位置), 期望) << 值;
    }
}

} // namespace
