// Tests of play-name parsing and the regular-expression wrapper it stands on.
#include "engine/play_name.h"

#include <gtest/gtest.h>

using namespace k3;

// Checks that play names resolve to a kind with its parameters, and that a name which does not
// match as a whole is refused. A table of names runs through 解析玩法名, and the kind decides which
// result fields are compared. The last tests go a level down, to the numeral lookup and to the
// regular expressions, whose dot and character-class rules decide what a pattern can match.
TEST(玩法模式表, ResolvesTheDefaultPlaysAndTheEdgeNames) {
    struct 例 {
        const char* 名;
        玩法种类 种类;
        int 甲,
            乙; // the kind's two parameters in table order (second is 0 for one-parameter kinds)
    };
    const 例 例表[] = {
        {"和值大小", 玩法种类::和值大小, 1, 3},   {"和值单双", 玩法种类::和值单双, 1, 3},
        {"独胆定1码", 玩法种类::独胆, 1, 0},      {"独胆定2码", 玩法种类::独胆, 2, 0},
        {"个位定2码", 玩法种类::位定, 3, 2},      {"十位定3码", 玩法种类::位定, 2, 3},
        {"百位定4码", 玩法种类::位定, 1, 4},      {"个位定12码", 玩法种类::位定, 3, 12},
        {"三不同号通选", 玩法种类::不同号, 3, 4}, {"二不同号", 玩法种类::不同号, 2, 4},
        {"二不同号通选", 玩法种类::不同号, 2, 4}, {"三不同号", 玩法种类::不同号, 3, 4},
        {"二同号复选", 玩法种类::同号复选, 2, 0}, {"一同号复选", 玩法种类::同号复选, 1, 0},
    };
    const 类_玩法模式表 表;
    for (const auto& e : 例表) {
        const auto r = 表.解析玩法名(e.名);
        ASSERT_TRUE(r.找到) << e.名;
        EXPECT_EQ(r.参数.种类, e.种类) << e.名;
        const auto& p = r.参数;
        // Kinds keep their parameters in different fields: 个位定2码 is compared as 位置 3 with 码数 2,
        // while 独胆定2码 has 码数 2 alone.
        switch (e.种类) {
        case 玩法种类::位定:
            EXPECT_EQ(std::pair(p.位置, p.码数), std::pair(e.甲, e.乙)) << e.名;
            break;
        case 玩法种类::不同号:
            EXPECT_EQ(std::pair(p.命中数, p.选号数), std::pair(e.甲, e.乙)) << e.名;
            break;
        case 玩法种类::和值大小:
        case 玩法种类::和值单双:
            EXPECT_EQ(std::pair(p.起始位置, p.位数), std::pair(e.甲, e.乙)) << e.名;
            break;
        case 玩法种类::独胆:
            EXPECT_EQ(p.码数, e.甲) << e.名;
            break;
        case 玩法种类::同号复选:
            EXPECT_EQ(p.同号数, e.甲) << e.名;
            break;
        }
    }
}

TEST(玩法模式表, RefusesNamesThatDoNotMatchAsAWhole) {
    const 类_玩法模式表 表;
    for (const char* 名 : {"", "个位定2码 ", " 和值大小", "四同号复选", "和值", "独胆定码",
                           "千位定2码", "和值大小\n", "xx个位定2码", "\xFF\xFE"}) {
        EXPECT_FALSE(表.解析玩法名(名).找到) << 名;
    }
}

TEST(中文数字值, MapsTheElevenNumerals) {
    EXPECT_EQ(中文数字值("零"), 0);
    EXPECT_EQ(中文数字值("三"), 3);
    EXPECT_EQ(中文数字值("十"), 10);
    // -1 marks text that is no single known numeral; 0 could not, being the value of 零.
    EXPECT_EQ(中文数字值("两"), -1);
    EXPECT_EQ(中文数字值("一二"), -1);
}

TEST(类_正则, DotStopsAtLineFeedButNotAtCarriageReturn) {
    const 类_正则 注释("#(.*)");
    const auto 全部 = 注释.查找全部("a#one\r\nb#two");
    ASSERT_EQ(全部.size(), 2u);
    EXPECT_EQ(全部[0].组[1], "one\r");
    EXPECT_EQ(全部[1].组[1], "two");
}

TEST(类_正则, ClassMatchesWholeChineseCharacters) {
    // 十 and 千 share their first two UTF-8 bytes, E5 8D, so the class has to compare whole
    // characters, not bytes.
    const 类_正则 r("[个十百]");
    EXPECT_TRUE(r.全文匹配("十"));
    EXPECT_FALSE(r.全文匹配("千"));
    EXPECT_FALSE(类_正则("(").有效());
}
