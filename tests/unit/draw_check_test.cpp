// The draw check: which numbers, issues and serials count, the order of issues, and the history
// made from a table with bad rows.
#include "records/draw_check.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

开奖记录 记录(std::string 前缀, std::string 期号, std::string 号码 = "1,2,3",
              std::int32_t 序号 = 7) {
    return {std::move(前缀), std::move(期号), "2027-01-04 10:00:00", std::move(号码), 序号};
}

TEST(开奖检查, NumbersAreThreeDigitsOneToSixBetweenCommas) {
    for (const char* 好 : {"1,2,3", "6,6,6", "1,1,1"}) {
        EXPECT_TRUE(开奖号有效(好)) << 好;
    }
    for (const char* 坏 :
         {"", "7,8,9", "0,1,2", "0,-1,99", "a,b,c", "1,2", "1,2,3,4,5,6,1,2,3,4", "1,2,3,",
          " 1,2,3", "1,2,3 ", "1;2;3", "123", "1,,2,3", "１,２,３", "<b>1</b>,2,3"}) {
        EXPECT_FALSE(开奖号有效(坏)) << 坏;
    }
}

TEST(开奖检查, ARecordNeedsAnIssueValidNumbersAndASerialWithRoomForTheNext) {
    EXPECT_TRUE(开奖记录有效(记录("20270104", "001", "1,2,3", 0)));
    EXPECT_TRUE(开奖记录有效(记录("", "<b>x</b>", "1,2,3", 2147483646)));
    EXPECT_FALSE(开奖记录有效(记录("20270104", "", "1,2,3")));
    EXPECT_FALSE(开奖记录有效(记录("20270104", "001", "7,8,9")));
    EXPECT_FALSE(开奖记录有效(记录("20270104", "001", "1,2,3", -1)));
    // Where the serial's reading clamps: a larger text reads as this value too.
    EXPECT_FALSE(开奖记录有效(记录("20270104", "001", "1,2,3", 2147483647)));
    EXPECT_FALSE(开奖记录有效(开奖记录{}));
}

TEST(开奖检查, IssuesOrderByPrefixThenIssueAndDigitsByValue) {
    struct 案例 {
        开奖记录 新;
        开奖记录 旧;
        bool 较早;
    };
    const std::vector<案例> 案例表 = {
        {记录("20270104", "040"), 记录("20270104", "050"), true},
        {记录("20270104", "050"), 记录("20270104", "040"), false},
        {记录("20270104", "050"), 记录("20270104", "050"), false},
        {记录("20270103", "080"), 记录("20270104", "001"), true}, // the day before
        {记录("20270105", "001"), 记录("20270104", "080"), false},
        {记录("20270104", "99"), 记录("20270104", "100"), true}, // by value, not by bytes
        {记录("20270104", "0100"), 记录("20270104", "99"), false},
        {记录("20270104", "99999999999999999999"), 记录("20270104", "100000000000000000000"), true},
        {记录("", "040"), 记录("", "050"), true},
        {记录("a", "1"), 记录("b", "1"), true}, // not digits: byte order
    };
    for (const auto& c : 案例表) {
        EXPECT_EQ(期次较早(c.新, c.旧), c.较早)
            << c.新.期号前缀 << "-" << c.新.期号 << " / " << c.旧.期号前缀 << "-" << c.旧.期号;
    }
}

TEST(开奖检查, BadTableRowsAreLeftOutAndTheRestKept) {
    const 开奖表 表 = {
        {"p", "005", "t", "1,2,3", "5"}, {"p", "004", "t", "7,8,9", "4"},
        {"p", "003", "t", "", "3"},      {"p", "002", "t", "2,2,2", "-1"},
        {"p", "", "t", "3,3,3", "1"},    {"p", "001", "t", "4,5,6", "99999999999"},
        {"p", "000", "t", "6,5,4", "0"}, {"p", "zz", "t", "1,1,1"}, // no serial column: 0
        {"p", "099", "t", "1,1,2", "9"},
    };
    const 开奖历史 历史 = 开奖表到有效历史(表, 3);
    ASSERT_EQ(历史.size(), 3u);
    EXPECT_EQ(历史[0], (开奖记录{"p", "005", "t", "1,2,3", 5}));
    EXPECT_EQ(历史[1], (开奖记录{"p", "000", "t", "6,5,4", 0}));
    EXPECT_EQ(历史[2], (开奖记录{"p", "zz", "t", "1,1,1", 0}));
    // Fewer valid rows than asked for: empty records fill the rest, as for a short table.
    const 开奖历史 五十 = 开奖表到有效历史(表, 50);
    ASSERT_EQ(五十.size(), 50u);
    EXPECT_EQ(五十[3].期号, "099");
    EXPECT_EQ(五十[4], 开奖记录{});
    EXPECT_TRUE(开奖表到有效历史({}, 0).empty());
}

} // namespace
} // namespace k3
