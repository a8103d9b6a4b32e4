// Tests of the trend figures: the trend table's rows, the omission figures and the two table forms.
#include "program/table_text.h"
#include "program/trend.h"
#include "program/trend_table.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace k3;

namespace {

// Every form (a two-equal draw with a span of 2 is not a run), a triple, a number that never
// appears, and draws that do not count between them.
const std::vector<走势开奖> 样本 = {
    {"20270101", "001", "1,1,1"},  {"20270101", "002", "2,2,4"}, {"20270101", "003", "1,2,3"},
    {"20270101", "004", "6,4,1"},  {"20270101", "x1", "7,1,2"},  {"20270101", "x2", "1,2"},
    {"20270101", "x3", "1,2,3,4"}, {"20270101", "x4", "1,2,3 "}, {"20270101", "x5", "0,1,2"},
    {"20270101", "x6", "1;2;3"},   {"20270101", "005", "3,4,2"}, {"20270101", "006", "6,6,6"},
};

} // namespace

TEST(走势表, WritesEveryDrawThatCountsWithItsFiguresAndOmissions) {
    EXPECT_EQ(
        走势表(计入的开奖(样本), 表格格式::制表),
        "期号\t开奖号\t和值\t大小\t单双\t形态\t跨度\t号码1\t号码2\t号码3\t号码4\t号码5\t号码6\r\n"
        "20270101-001\t1,1,1\t3\t小\t单\t三同号\t0\t=3\t1\t1\t1\t1\t1\r\n"
        "20270101-002\t2,2,4\t8\t小\t双\t二同号\t2\t1\t=2\t2\t=1\t2\t2\r\n"
        "20270101-003\t1,2,3\t6\t小\t双\t三连号\t2\t=1\t=1\t=1\t1\t3\t3\r\n"
        "20270101-004\t6,4,1\t11\t大\t单\t三不同号\t5\t=1\t1\t1\t=1\t4\t=1\r\n"
        "20270101-005\t3,4,2\t9\t小\t单\t三连号\t2\t1\t=1\t=1\t=1\t5\t1\r\n"
        "20270101-006\t6,6,6\t18\t大\t双\t三同号\t0\t2\t1\t1\t1\t6\t=3\r\n");
    // --last counts its omissions from its own first draw.
    const auto 末二 = 走势表(计入的开奖(样本, 2), 表格格式::制表);
    EXPECT_NE(末二.find("\r\n20270101-005\t3,4,2\t9\t小\t单\t三连号\t2\t1\t=1\t=1\t=1\t1\t1\r\n"
                        "20270101-006\t6,6,6\t18\t大\t双\t三同号\t0\t2\t1\t1\t1\t2\t=3\r\n"),
              std::string::npos)
        << 末二;
    EXPECT_EQ(计入的开奖(样本, 0).size(), 0u);
    EXPECT_EQ(计入的开奖(样本, 100).size(), 6u);
}

TEST(遗漏, CountsRunsOfEveryItemTheLeadingAndTrailingOnesIncluded) {
    类_走势 走势;
    for (const auto& 一期 : 样本) {
        走势.录入(一期.开奖号);
    }
    ASSERT_EQ(走势.期数(), 6);
    struct 例 {
        int 项;
        遗漏数据 数;
    };
    const 例 例表[] = {
        {号码项(1), {3, 2, 0, 2, 2}},
        {号码项(2), {3, 1, 0, 1, 2}},
        {号码项(5), {0, 6, 6, 6, 0}}, // never drawn
        {号码项(6), {2, 0, 1, 3, 1}}, // its longest gap is the leading one
        {和值项(3), {1, 5, 2, 5, 1}}, // ... and the trailing one
        {和值项(18), {1, 0, 2, 5, 1}},
        {和值项(10), {0, 6, 6, 6, 0}},
        {大项, {2, 0, 1, 3, 1}},
        {小项, {4, 1, 0, 1, 3}},
        {单项, {3, 1, 0, 2, 2}},
        {双项, {3, 0, 0, 2, 2}},
        {形态项(形态::三同号), {2, 0, 1, 4, 1}},
        {形态项(形态::二同号), {1, 4, 2, 4, 1}},
        {形态项(形态::三不同号), {1, 2, 2, 3, 1}}, // the two runs of three count elsewhere
        {形态项(形态::三连号), {2, 1, 1, 2, 1}},
        {跨度项(0), {2, 0, 1, 4, 1}},
        {跨度项(2), {3, 1, 0, 1, 2}},
        {跨度项(5), {1, 2, 2, 3, 1}},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(走势.遗漏(e.项), e.数) << 遗漏项名(e.项);
    }
}

TEST(遗漏表, ListsEveryItemInOrderAndGivesZerosForNoDraws) {
    const std::string 空 = 遗漏表({}, 表格格式::制表);
    std::string 期望 = "项目\t出现次数\t当前遗漏\t平均遗漏\t最大遗漏\t最大连出\r\n";
    std::string 一期 = 期望;
    const std::vector<std::string> 名表 = {
        "号码1",  "号码2",    "号码3",  "号码4",  "号码5",  "号码6",  "和值3",  "和值4",  "和值5",
        "和值6",  "和值7",    "和值8",  "和值9",  "和值10", "和值11", "和值12", "和值13", "和值14",
        "和值15", "和值16",   "和值17", "和值18", "大",     "小",     "单",     "双",     "三同号",
        "二同号", "三不同号", "三连号", "跨度0",  "跨度1",  "跨度2",  "跨度3",  "跨度4",  "跨度5"};
    // One draw, 3,5,4: the items it holds have appeared once and are not missing now.
    const std::vector<std::string> 成立 = {"号码3", "号码4", "号码5",  "和值12",
                                           "大",    "双",    "三连号", "跨度2"};
    for (const auto& 名 : 名表) {
        期望 += 名 + "\t0\t0\t0\t0\t0\r\n";
        const bool 有 = std::find(成立.begin(), 成立.end(), 名) != 成立.end();
        一期 += 名 + (有 ? "\t1\t0\t0\t0\t1\r\n" : "\t0\t1\t1\t1\t0\r\n");
    }
    EXPECT_EQ(空, 期望);
    EXPECT_EQ(遗漏表({{"p", "1", "3,5,4"}}, 表格格式::制表), 一期);
}

TEST(表格文本, CsvHasAByteOrderMarkQuotesWhereNeededAndKeepsFormulasAsText) {
    类_表格文本 csv(表格格式::CSV);
    csv.加行({"期号", "a,b", "say \"hi\"", "=1", "-2", "+x", "@y", "line\nbreak", ""});
    csv.加格(-5);
    csv.结束行();
    EXPECT_EQ(csv.文本(), "\xEF\xBB\xBF期号,\"a,b\",\"say \"\"hi\"\"\",\"'=1\",\"'-2\",\"'+x\","
                          "\"'@y\",\"line\nbreak\",\r\n\"'-5\"\r\n");
    类_表格文本 制表(表格格式::制表);
    制表.加行({"=1", "a,b"});
    EXPECT_EQ(制表.文本(), "=1\ta,b\r\n");
}
