// The program's HTTP, libcurl loaded from its shared object at the first request, against the
// bundled service on loopback; and a module that is not there.
#include "service_suite.h"

#include "platform/http.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

class 延迟HTTP测试 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() { 启动服务(); }
    static HTTP请求 健康检查() {
        HTTP请求 请求;
        请求.地址 = "http://127.0.0.1:" + std::to_string(服务->控制端口) + "/health";
        return 请求;
    }
};

TEST_F(延迟HTTP测试, LoadsTheModuleAtTheFirstRequestAndAnswersAsTheLinkedOneDoes) {
    ASSERT_NE(服务, nullptr);
    auto 延迟 = 新建延迟载入HTTP平台(K3_HTTP_MODULE);
    auto 连接 = 延迟->新建连接({});
    const HTTP应答 第一 = 连接->执行(健康检查());
    ASSERT_TRUE(第一.成功);
    EXPECT_EQ(第一.状态, 200);
    EXPECT_EQ(第一.正文, 新建系统HTTP平台()->新建连接({})->执行(健康检查()).正文);
    // A second connection shares the loaded platform; a stop reaches what it made.
    auto 第二 = 延迟->新建连接({});
    EXPECT_TRUE(第二->执行(健康检查()).成功);
    延迟->中止();
    EXPECT_FALSE(第二->执行(健康检查()).成功);
    EXPECT_FALSE(延迟->新建连接({})->执行(健康检查()).成功);
}

TEST_F(延迟HTTP测试, AStopBeforeTheFirstRequestHoldsForThePlatformLoadedAfterIt) {
    auto 延迟 = 新建延迟载入HTTP平台(K3_HTTP_MODULE);
    auto 连接 = 延迟->新建连接({});
    延迟->中止();
    EXPECT_FALSE(连接->执行(健康检查()).成功);
}

TEST_F(延迟HTTP测试, AModuleThatCannotBeLoadedFailsEveryRequest) {
    auto 延迟 = 新建延迟载入HTTP平台("/nonexistent/libk3-http-curl.so");
    EXPECT_FALSE(延迟->新建连接({})->执行(健康检查()).成功);
    EXPECT_FALSE(延迟->新建连接({})->执行(健康检查()).成功);
}

} // namespace
} // namespace k3
