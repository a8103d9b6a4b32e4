// The archive's thread at the program's end: the draws handed over are still stored, while the
// reads and the service's longer past still waiting are dropped, so that closing ends at once.
#include "app/archive_thread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

#include "tests/fakes/scratch_dir.h"

using namespace k3;

TEST(档案线程, AtTheEndTheDrawsHandedOverAreStoredAndWhatMayBeDroppedIsDropped) {
    fakes::测试目录 目录("k3_archive_thread_");
    const std::string 路径 = 目录.文件("开奖档案.db");
    std::promise<void> 放行;
    std::shared_future<void> 放行了 = 放行.get_future().share();
    std::atomic<bool> 读了{false};
    std::thread 放行者;
    {
        类_档案线程 线程;
        // The thread is busy with the first job when the end comes.
        线程.执行(
            nullptr,
            [&路径, 放行了](类_开奖档案& 档案) {
                档案.打开(路径, 0);
                放行了.wait();
                return 0;
            },
            [](int) {});
        线程.执行(
            nullptr,
            [&读了](类_开奖档案&) {
                读了 = true;
                return 0;
            },
            [](int) {}, 类_档案线程::结束时::放弃);
        线程.执行(
            nullptr,
            [](类_开奖档案& 档案) {
                std::string 消息;
                return 档案.存入({{"20270104", "001", "2027-01-04 08:50:00", "1,2,3", 7}}, 0, 消息);
            },
            [](int) {});
        放行者 = std::thread([&放行] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            放行.set_value();
        });
    }
    放行者.join();
    EXPECT_FALSE(读了);
    类_开奖档案 档案;
    ASSERT_TRUE(档案.打开(路径, 0).可用);
    EXPECT_EQ(档案.数目(), 1);
}
