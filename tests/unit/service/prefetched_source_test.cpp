// The source that fetches start-up's next answers ahead: each is handed out once, to the first
// call that asks for it; failures and other calls go to the service.
#include "service/prefetched_source.h"

#include "tests/fakes/fake_draw_source.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

class 预取夹具 : public ::testing::Test {
protected:
    void SetUp() override {
        auto 假 = std::make_unique<fakes::类_假开奖数据源>();
        内 = 假.get();
        内->最新期号 = "20261214041";
        内->最新开奖 = {"20261214", "041", "2026-12-14 15:30:00", "2,2,5", "1041",
                        "20261214", "042", "2026-12-14 15:40:00"};
        内->历史表.resize(3);
        源 = std::make_unique<类_预取数据源>(std::move(假));
    }
    bool 连接() { return 源->连接(源->初始化地址(), 2001); }

    fakes::类_假开奖数据源* 内 = nullptr;
    std::unique_ptr<类_预取数据源> 源;
};

TEST_F(预取夹具, StartUpsNextCallsFindTheirAnswersOnceThenAskTheService) {
    ASSERT_TRUE(连接());
    源->预取启动数据(50);
    EXPECT_EQ(内->最新期号调用数, 1);
    EXPECT_EQ(内->最新开奖调用数, 1);
    EXPECT_EQ(内->查询调用数, 1);
    EXPECT_EQ(内->查询数目, 50);
    EXPECT_FALSE(内->限时中); // every read bounded, and the bound lifted again

    // The first calls, as start-up makes them, are answered without the service.
    EXPECT_EQ(源->取最新期号(), "20261214041");
    开奖状态 状态;
    ASSERT_TRUE(源->取最新开奖(状态));
    EXPECT_EQ(状态.最新开奖.开奖号, "2,2,5");
    开奖表 表;
    ASSERT_TRUE(源->查询开奖(50, 表));
    EXPECT_EQ(表.size(), 3u);
    EXPECT_EQ(内->最新期号调用数, 1);
    EXPECT_EQ(内->最新开奖调用数, 1);
    EXPECT_EQ(内->查询调用数, 1);

    // Later polls are the service's own answers.
    源->取最新期号();
    源->取最新开奖(状态);
    源->查询开奖(50, 表);
    EXPECT_EQ(内->最新期号调用数, 2);
    EXPECT_EQ(内->最新开奖调用数, 2);
    EXPECT_EQ(内->查询调用数, 2);
}

TEST_F(预取夹具, NothingIsFetchedBeforeAConnectionAndNoFailureIsKept) {
    内->连接成功地址 = "elsewhere";
    EXPECT_FALSE(连接());
    源->预取启动数据(50);
    EXPECT_EQ(内->最新期号调用数 + 内->查询调用数, 0);

    内->连接成功地址 = 源->初始化地址();
    ASSERT_TRUE(连接());
    内->查询成功 = false;
    内->最新开奖成功 = false;
    源->预取启动数据(50);
    // A failed read is asked for again, so that its error is the service's answer of now.
    开奖状态 状态;
    源->取最新期号();
    EXPECT_FALSE(源->取最新开奖(状态));
    EXPECT_EQ(内->最新开奖调用数, 2);
    开奖表 表;
    EXPECT_FALSE(源->查询开奖(50, 表));
    EXPECT_EQ(内->查询调用数, 2);
    EXPECT_FALSE(源->取错误().empty());
}

TEST_F(预取夹具, ATableOfAnotherCountGoesToTheService) {
    ASSERT_TRUE(连接());
    源->预取启动数据(50);
    开奖表 表;
    ASSERT_TRUE(源->查询开奖(10, 表)); // another count
    EXPECT_EQ(内->查询数目, 10);
    EXPECT_EQ(内->查询调用数, 2);
}

} // namespace
} // namespace k3
