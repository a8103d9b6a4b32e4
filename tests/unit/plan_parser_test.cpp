// Tests of the plan-definition parser, its word macros, and loading plans into the engine.
#include "engine/plan_loader.h"
#include "engine/plan_parser.h"
#include "records/records.h"
#include "text/split.h"

#include <gtest/gtest.h>

using namespace k3;

namespace {

// Line ends become spaces before the split, so plays written one per line and plays written on one
// line give the same items. Empty items stay in the result, and the default plan test counts them.
std::vector<std::string> 项(const std::string& 文本) {
    return 分割文本(替换文本(文本, "\r\n", " "), " ");
}

// The callback holds this object's address, so the object must outlive the parser and stay where
// it is; the tests declare it first.
struct 记录提示 {
    std::vector<std::string> 消息;
    消息回调 回调() {
        return [this](const std::string& m) { 消息.push_back(m); };
    }
};

} // namespace

TEST(类_文本排列, PutsASeparatorOrLineEndAfterEveryItem) {
    类_文本排列 排列;
    排列.置格式(5);
    for (const char* 项 : {"1", "2", "3", "4", "5", "6", "7"}) {
        排列.加入(项);
    }
    // The fifth item gets the line end in place of the separator. Nothing is trimmed at the end,
    // so the last item keeps its separator: "7 ".
    EXPECT_EQ(排列.取文本(), "1 2 3 4 5\r\n6 7 ");
    // Setting a format also drops the items gathered so far: the next text starts at "a".
    排列.置格式(2, ",", ";");
    排列.加入("a");
    排列.加入("b");
    EXPECT_EQ(排列.取文本(), "a,b;");
}

TEST(类_计划解析, ReadsTheDefaultPlanText) {
    记录提示 提示;
    类_计划解析 解析器(提示.回调());
    const auto 段表 = 解析器.解析(本版版本信息().默认计划);
    ASSERT_EQ(段表.size(), 1u);
    EXPECT_EQ(段表[0].计划员名, "红马计划");
    EXPECT_EQ(段表[0].注释, "");
    ASSERT_EQ(段表[0].区块表.size(), 1u);
    const auto& 区块 = 段表[0].区块表[0];
    EXPECT_EQ(区块.标签, "3");
    const auto 名 = 项(区块.玩法名文本);
    EXPECT_EQ(名.size(), 18u);
    // 18 items less these two empty ones leave 16, the number of plans the loader makes of the
    // same text further down.
    EXPECT_EQ(std::count(名.begin(), 名.end(), ""), 2);
    EXPECT_EQ(区块.显示名文本, 区块.玩法名文本);
    EXPECT_TRUE(提示.消息.empty());
}

TEST(类_计划解析, SplitsSectionsReadsCommentsAndBlocks) {
    记录提示 提示;
    类_计划解析 解析器(提示.回调());
    // "|+|" parts the sections. The first has a header, a comment and two blocks; the second
    // starts straight at its label.
    const auto 段表 =
        解析器.解析("<甲>\r\n# 说明\r\n[3]\r\n和值大小 和值单双\r\n[1]\r\n独胆定1码|+|"
                    "[3]\r\n和值大小\r\n和值单双");
    ASSERT_EQ(段表.size(), 2u);
    EXPECT_EQ(段表[0].计划员名, "甲");
    // Only the # goes: the blank after it and the line's own \r both stay, and a \r\n is added
    // behind them.
    EXPECT_EQ(段表[0].注释, " 说明\r\r\n");
    ASSERT_EQ(段表[0].区块表.size(), 2u);
    EXPECT_EQ(段表[0].区块表[0].标签, "3");
    EXPECT_EQ(项(段表[0].区块表[0].玩法名文本), (std::vector<std::string>{"和值大小", "和值单双"}));
    EXPECT_EQ(段表[0].区块表[1].标签, "1");
    // A section without a header is still read, after the format message.
    EXPECT_EQ(段表[1].计划员名, "");
    ASSERT_EQ(段表[1].区块表.size(), 1u);
    EXPECT_EQ(项(段表[1].区块表[0].玩法名文本), (std::vector<std::string>{"和值大小", "和值单双"}));
    ASSERT_EQ(提示.消息.size(), 1u);
    // The message quotes the whole section as it stands, line ends included, not just its first
    // line.
    EXPECT_EQ(提示.消息[0], "表达式格式错误！错误内容：[3]\r\n和值大小\r\n和值单双");
}

TEST(类_计划解析, WordsAfterACommentBelongToNoBlockAndALastLineLabelIsNoBlock) {
    类_计划解析 解析器;
    const auto 段表 = 解析器.解析("<甲>\r\n[2]\r\n和值大小\r\n#注\r\n和值单双\r\n[9]");
    ASSERT_EQ(段表[0].区块表.size(), 1u);
    EXPECT_EQ(项(段表[0].区块表[0].玩法名文本), (std::vector<std::string>{"和值大小"}));
}

TEST(类_计划解析, ExpandsTheWordMacros) {
    struct 例 {
        const char* 词;
        std::vector<std::string> 名, 显示;
    };
    // A count in ASCII or full-width brackets repeats the play and numbers only the display names.
    // A product is worked out for display alone, 5*5*5 giving 125, while the play name keeps its
    // factors. A range such as 2~4 yields one play, that of its lower number.
    const 例 例表[] = {
        {"和值大小", {"和值大小"}, {"和值大小"}},
        {"和值大小(3)",
         {"和值大小", "和值大小", "和值大小"},
         {"和值大小(1)", "和值大小(2)", "和值大小(3)"}},
        {"和值大小（2）", {"和值大小", "和值大小"}, {"和值大小(1)", "和值大小(2)"}},
        {"和值大小(0)", {}, {}},
        {"前3名5*5*5注", {"前3名5*5*5注"}, {"前3名125注"}},
        {"个位定2~4码", {"个位定2码"}, {"个位定2码"}},
    };
    类_计划解析 解析器;
    for (const auto& e : 例表) {
        const auto 段表 = 解析器.解析(std::string("<甲>\r\n[3]\r\n") + e.词);
        // A count of 0 leaves the block in place with no words in it, so the index below holds for
        // that row too.
        ASSERT_EQ(段表[0].区块表.size(), 1u) << e.词;
        EXPECT_EQ(项(段表[0].区块表[0].玩法名文本), e.名) << e.词;
        EXPECT_EQ(项(段表[0].区块表[0].显示名文本), e.显示) << e.词;
    }
}

TEST(载入计划, LoadsTheSixteenPlansOfThisEdition) {
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    const 版本信息 v = 本版版本信息();
    ASSERT_TRUE(载入计划(v.默认计划, v.玩法列表, 引擎));
    const auto 名单 = 项(v.玩法列表);
    ASSERT_EQ(引擎.计划表().size(), 16u);
    const int 显示方式[] = {1, 1, 1, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 1, 1, 1};
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(引擎.计划表()[i].计划名, 名单[i]);
        EXPECT_EQ(引擎.计划表()[i].期数, 3);
        EXPECT_EQ(引擎.计划表()[i].显示方式, 显示方式[i]) << 名单[i];
    }
}

TEST(载入计划, StopsAtAnUnknownWordAndUsesOnlyTheFirstSection) {
    const 类_玩法模式表 模式表;
    类_计划引擎 坏(模式表);
    // Words are added one at a time up to the first unknown one. The two plans before it stay in
    // the engine although the result is false, and 独胆定1码 behind it is not reached.
    EXPECT_FALSE(载入计划("<甲>\r\n[1]\r\n和值大小 和值单双 没有这个 独胆定1码", "", 坏));
    ASSERT_EQ(坏.计划表().size(), 2u);
    EXPECT_EQ(坏.计划表()[0].期数, 1);

    类_计划引擎 两段(模式表);
    EXPECT_TRUE(载入计划("<甲>\r\n[3]\r\n和值大小|+|<乙>\r\n[3]\r\n和值单双", "", 两段));
    ASSERT_EQ(两段.计划表().size(), 1u);

    类_计划引擎 无段(模式表);
    EXPECT_FALSE(载入计划("", "甲", 无段));
    EXPECT_TRUE(无段.计划表().empty());
}

TEST(载入计划, NamesPlansFromTheListOrElseFromTheWordMacros) {
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    EXPECT_TRUE(载入计划("<甲>\r\n[3]\r\n和值大小(2) 和值单双", "", 引擎));
    ASSERT_EQ(引擎.计划表().size(), 3u);
    EXPECT_EQ(引擎.计划表()[0].计划名, "和值大小(1)");
    EXPECT_EQ(引擎.计划表()[1].计划名, "和值大小(2)");
    EXPECT_EQ(引擎.计划表()[2].计划名, "和值单双");

    类_计划引擎 短表(模式表);
    // Names go by position. The list has one entry for two plays, so the second takes the name the
    // word macros gave it.
    EXPECT_TRUE(载入计划("<甲>\r\n[3]\r\n和值大小 和值单双", "大小", 短表));
    EXPECT_EQ(短表.计划表()[0].计划名, "大小");
    EXPECT_EQ(短表.计划表()[1].计划名, "和值单双");
}

TEST(载入计划, ALineEndingInABareLineFeedIsNoPlay) {
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    EXPECT_FALSE(载入计划("<甲>\n[3]\n和值大小\n和值单双", "", 引擎));
    EXPECT_TRUE(引擎.计划表().empty());
}
