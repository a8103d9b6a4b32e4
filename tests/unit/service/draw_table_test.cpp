// Cutting the draw table out of a raw reply, parsing it, and making the history from it.
#include "service/api_call.h"
#include "service/draw_history.h"
#include "service/draw_service.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

// The raw reply text of a table nested as the service nests it.
std::string 嵌套回复(const std::string& 内层数据) {
    return R"({"errcode":"0","msg":"","data":"{\"errcode\":\"0\",\"msg\":\"\",\"data\":\")" +
           内层数据 + R"(\"}"})";
}

TEST(开奖表测试, 截取数据) {
    struct 案例 {
        std::string 回复;
        bool 成功;
        std::string 数据;
    };
    const std::vector<案例> 案例表 = {
        {嵌套回复(R"(1|+|2\\r\\n3|+|4)"), true, "1|+|2\r\n3|+|4"},
        {嵌套回复(R"(1|+|2\\r\\n3|+|4\\r\\n)"), true, "1|+|2\r\n3|+|4\r\n"},
        {嵌套回复(R"(a\\\"b|+|c\\t)"), true, R"(a\\\"b|+|c\\t)"}, // other escapes stay
        {嵌套回复(""), true, ""},
        // No nested table: the cut would start at a made-up position.
        {R"({"errcode":"0","msg":"","data":"1|+|2\r\n3|+|4"})", false, ""},
        {R"({"data\":"x)", false, ""},
        {"", false, ""},
    };
    for (const auto& c : 案例表) {
        std::string 文本 = c.回复;
        EXPECT_EQ(类_接口调用::截取数据(文本), c.成功) << c.回复;
        EXPECT_EQ(文本, c.数据) << c.回复;
    }
}

TEST(开奖表测试, 解析开奖表) {
    开奖表 表;
    ASSERT_TRUE(类_开奖服务::解析开奖表("a|+|b\r\nc|+|d\r\n", 表));
    EXPECT_EQ(表, (开奖表{{"a", "b"}, {"c", "d"}}));
    ASSERT_TRUE(类_开奖服务::解析开奖表("a|+||+|b", 表));
    EXPECT_EQ(表, (开奖表{{"a", "", "b"}}));

    std::string 五十行;
    for (int i = 0; i < 50; ++i) {
        五十行 += "p|+|" + std::to_string(i) + "|+|t|+|1,2,3|+|" + std::to_string(100 - i) + "\r\n";
    }
    ASSERT_TRUE(类_开奖服务::解析开奖表(五十行, 表));
    ASSERT_EQ(表.size(), 50u);
    EXPECT_EQ(表[49], (std::vector<std::string>{"p", "49", "t", "1,2,3", "51"}));

    // Rows of different lengths would shift cells across rows: refused, table untouched.
    const 开奖表 之前 = 表;
    EXPECT_FALSE(类_开奖服务::解析开奖表(五十行 + "p|+|x|+|t|+|1,2,3|+|1|+|extra", 表));
    EXPECT_FALSE(类_开奖服务::解析开奖表("a|+|b\r\n\r\nc|+|d", 表));
    EXPECT_FALSE(类_开奖服务::解析开奖表("", 表));
    EXPECT_EQ(表, 之前);
}

TEST(开奖表测试, 表到历史补足空记录) {
    const 开奖表 表 = {{"20261214", "042", "2026-12-14 15:00:00", "1,2,3", "1042"},
                       {"20261214", "041", "2026-12-14 14:50:00", "4,5,6", "x"},
                       {"短"}};
    const 开奖历史 历史 = 开奖表到历史(表, 5);
    ASSERT_EQ(历史.size(), 5u);
    EXPECT_EQ(历史[0], (开奖记录{"20261214", "042", "2026-12-14 15:00:00", "1,2,3", 1042}));
    EXPECT_EQ(历史[1].序号, 0);
    EXPECT_EQ(历史[2], (开奖记录{"短", "", "", "", 0}));
    EXPECT_EQ(历史[4], 开奖记录{});
    EXPECT_EQ(开奖表到历史(表, 1).size(), 1u);
}

} // namespace
} // namespace k3
