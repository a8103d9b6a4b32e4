// Tests of the application context's making and of the initialisers.
#include "app/context.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/composition.h"
#include "tests/fakes/fake_platform.h"

using namespace k3;
namespace fs = std::filesystem;

// Builds the program on a fake platform and follows one context from its empty state through 运行初始化
// to 释放. An old 更新器 file is put into a temporary folder first, which the initialisers must remove
// while keeping its path. After 释放 the context can still be asked, but its engine and service
// thread are null.
TEST(应用上下文, StartsEmptyAndTheInitialisersRemoveALeftoverUpdater) {
    const fs::path 目录 = fs::temp_directory_path() / ("k3_ctx_" + std::to_string(getpid()));
    fs::create_directories(目录);
    std::ofstream(目录 / "更新器") << "old";

    const auto 程序 = 组装程序(fakes::假平台());
    类_应用上下文& 上下文 = *程序;
    EXPECT_TRUE(上下文.刷新周期()->历史().empty());
    EXPECT_EQ(上下文.刷新周期()->当前开奖状态(), 开奖状态{});
    EXPECT_FALSE(上下文.已启动());
    EXPECT_FALSE(上下文.刷新周期()->开奖时钟().正在轮询());
    EXPECT_EQ(上下文.刷新周期()->开奖时钟().上次尝试秒(), 0);
    EXPECT_EQ(上下文.刷新周期()->开奖时钟().下期开奖秒(), 0);

    运行初始化(上下文, 目录.string());
    EXPECT_FALSE(fs::exists(目录 / "更新器"));
    EXPECT_EQ(上下文.更新器路径(), (目录 / "更新器").string());
    EXPECT_EQ(上下文.版本().程序名称, "宸衡安徽快3计划全能版");
    // Nothing there to remove is no failure.
    运行初始化(上下文, 目录.string());
    fs::remove_all(目录);

    上下文.释放();
    EXPECT_EQ(上下文.计划引擎(), nullptr);
    EXPECT_EQ(上下文.服务线程(), nullptr);
}
