// Tests of the remembered planner and plays: what is read back, and what bad values give.
#include "program/remembered_choice.h"

#include <gtest/gtest.h>

#include "tests/fakes/memory_ini.h"

using namespace k3;

namespace {

struct 选择夹具 : ::testing::Test {
    fakes::类_内存配置 配置;
    std::string 路径 = "配置.ini";
    选择设置位置 位置{路径, "快3"};
    std::vector<std::string> 计划员 = {"红马计划", "超神计划", "蓝爵计划"};
    std::vector<std::string> 玩法 = {"和值大小", "和值单双", "独胆定1码", "二同号复选"};
};

TEST_F(选择夹具, WhatIsWrittenIsReadBackInItsOrder) {
    写选择(配置, 位置, "超神计划", {"独胆定1码", "和值大小"});
    EXPECT_EQ(配置.写入次数, 1) << "the planner and the plays go into the file together";
    EXPECT_EQ(配置.读文本(路径, "快3", 已选玩法键, ""), "独胆定1码,和值大小");
    EXPECT_EQ(读计划员(配置, 位置, 计划员), "超神计划");
    EXPECT_EQ(读已选玩法(配置, 位置, 玩法), (std::vector<std::string>{"独胆定1码", "和值大小"}));
    // No play on is kept as such: the next start has none on either.
    写选择(配置, 位置, "红马计划", {});
    EXPECT_TRUE(读已选玩法(配置, 位置, 玩法).empty());
}

TEST_F(选择夹具, BadValuesAreLeftOut) {
    const std::pair<const char*, std::vector<std::string>> 表[] = {
        {"", {}},
        {",,, ,", {}},
        {"不存在的玩法", {}},
        {" 和值单双 ,和值单双，二同号复选,,x", {"和值单双", "二同号复选"}},
        {"和值大小和值单双", {}},
        {"\xff\xfe,和值大小", {"和值大小"}},
    };
    for (const auto& [文本, 应为] : 表) {
        配置.写文本(路径, "快3", 已选玩法键, 文本);
        EXPECT_EQ(读已选玩法(配置, 位置, 玩法), 应为) << 文本;
    }
    for (const char* 名 : {"", "不存在的计划", "红马", "红马计划,超神计划"}) {
        配置.写文本(路径, "快3", 计划员键, 名);
        EXPECT_EQ(读计划员(配置, 位置, 计划员), "") << 名;
    }
    配置.写文本(路径, "快3", 计划员键, " 蓝爵计划 ");
    EXPECT_EQ(读计划员(配置, 位置, 计划员), "蓝爵计划");
}

} // namespace
