// Tests of the broadcast's pace: new draws at once, other refreshes merged, only-after-draw.
#include "broadcast/broadcast_schedule.h"
#include "tests/fakes/fake_desktop.h"

#include <gtest/gtest.h>

using namespace k3;
using namespace k3::测试;

namespace {

struct 节拍夹具 : ::testing::Test {
    类_假桌面 桌面;
    std::vector<long long> 发送时刻;
    类_群发节拍 节拍{桌面, [this] { 发送时刻.push_back(桌面.现在毫秒); }};

    节拍夹具() { 节拍.显示已刷新("20261214-041"); }
};

TEST_F(节拍夹具, QuickClicksBecomeOneBroadcastAfterTheyPause) {
    发送时刻.clear();
    for (int i = 0; i < 4; ++i) {
        节拍.显示已刷新("20261214-041");
        桌面.运行(500);
    }
    桌面.运行();
    EXPECT_EQ(发送时刻, (std::vector<long long>{1500 + 群发合并毫秒}));
}

TEST_F(节拍夹具, NewDrawAndSwitchingOnSendAtOnceAndTakeWhatWaited) {
    发送时刻.clear();
    节拍.显示已刷新("20261214-041");
    桌面.运行(300);
    节拍.显示已刷新("20261214-042");
    EXPECT_EQ(发送时刻, (std::vector<long long>{300}));
    EXPECT_FALSE(节拍.有待发()) << "the click's text went with the draw";
    节拍.已开启("20261214-042");
    EXPECT_EQ(发送时刻.size(), 2u);
    节拍.显示已刷新("20261214-042");
    节拍.已停止();
    桌面.运行();
    EXPECT_EQ(发送时刻.size(), 2u) << "switched off: what waited is dropped";
}

TEST_F(节拍夹具, OnlyAfterDrawSendsDrawsAndTheSwitchOnly) {
    节拍.置只在开奖后(true);
    发送时刻.clear();
    节拍.显示已刷新("20261214-041");
    桌面.运行();
    EXPECT_TRUE(发送时刻.empty());
    节拍.显示已刷新("20261214-042");
    节拍.已开启("20261214-042");
    EXPECT_EQ(发送时刻.size(), 2u);
}

} // namespace
