// Test entry for the service tests under Wine: the cases that start a service of their own, with
// their own switches, cannot do so from inside Wine and stay with the host's run.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(filter, "-*.启动参数的故障开关生效:服务进程测试.*");
    return RUN_ALL_TESTS();
}
