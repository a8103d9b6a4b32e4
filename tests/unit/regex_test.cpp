// The regular-expression backends (PCRE2, std::wregex) must agree on what the engine's patterns
// rely on; these cases run against whichever backend the build selected.
#include "engine/regex.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

struct 查找例 {
    const char* 模式;
    const char* 文本;
    std::vector<std::vector<std::string>> 期望组; // each match's groups, group 0 first
};

TEST(正则后端, FindsEveryMatchWithItsGroups) {
    const 查找例 例表[] = {
        {R"(\[(.+)\].*\n([^\[#]*))",
         "[3]x\r\n和值大小\r\n#c\n[1]\n独胆",
         {{"[3]x\r\n和值大小\r\n", "3", "和值大小\r\n"}, {"[1]\n独胆", "1", "独胆"}}},
        {R"((\d\*)+\d?)", "1*2*3 4* 9", {{"1*2*3", "2*"}, {"4*", "4*"}}},
        {R"((\d+)~(\d+))", "1~3,10~12", {{"1~3", "1", "3"}, {"10~12", "10", "12"}}},
        {R"([\(（](\d)[\)）])", "(1)（2）(x)", {{"(1)", "1"}, {"（2）", "2"}}},
        {R"(([一二三])不同号(?:通选)?)",
         "二不同号通选三不同号",
         {{"二不同号通选", "二"}, {"三不同号", "三"}}},
        {R"(和值(大小|单双))", "和值单双和值大小", {{"和值单双", "单双"}, {"和值大小", "大小"}}},
        // \d is ASCII only: full-width digits are not digits.
        {R"(独胆定(\d+)码)", "独胆定１码独胆定12码", {{"独胆定12码", "12"}}},
        {R"(<(.+)>)", "<甲>\r\n<乙>", {{"<甲>", "甲"}, {"<乙>", "乙"}}},
        // A group that takes no part is empty; an empty match steps over a whole character.
        {"(a)|b", "b", {{"b", ""}}},
        {"x*", "快x", {{""}, {"x"}, {""}}},
    };
    for (const auto& 例 : 例表) {
        SCOPED_TRACE(例.模式);
        const 类_正则 r(例.模式);
        ASSERT_TRUE(r.有效());
        std::vector<std::vector<std::string>> 实际;
        for (const auto& m : r.查找全部(例.文本)) {
            实际.push_back(m.组);
        }
        EXPECT_EQ(实际, 例.期望组);
    }
}

TEST(正则后端, ReportsByteOffsetsAndSearchesFromAnOffset) {
    const 类_正则 r(R"((\d+)码)");
    const std::string 文本 = "定1码定23码";
    const auto 首 = r.查找(文本);
    ASSERT_TRUE(首.has_value());
    EXPECT_EQ(首->起点, 3u);
    EXPECT_EQ(首->终点, 7u);
    const auto 次 = r.查找(文本, 首->终点);
    ASSERT_TRUE(次.has_value());
    EXPECT_EQ(次->起点, 10u);
    EXPECT_EQ(次->组[1], "23");
    EXPECT_FALSE(r.查找(文本, 文本.size() + 1).has_value());
}

TEST(正则后端, WholeTextMatchAndInvalidInput) {
    const 类_正则 r(R"(([个十百])位定(\d+)码)");
    EXPECT_TRUE(r.全文匹配("百位定12码"));
    EXPECT_FALSE(r.全文匹配("百位定12码 "));
    EXPECT_FALSE(r.全文匹配("千位定1码"));
    EXPECT_TRUE(类_正则(".+").全文匹配("a\rb"));
    EXPECT_FALSE(类_正则(".+").全文匹配("a\nb"));
    // A subject that is not valid UTF-8 never matches.
    EXPECT_FALSE(类_正则("a.").查找("a\xFF").has_value());
}

} // namespace
} // namespace k3
