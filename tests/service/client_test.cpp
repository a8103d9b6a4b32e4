// The service client against the bundled service over real HTTP on loopback.
#include "service_suite.h"

#include "schedule.h"
#include "service/draw_history.h"
#include "service/draw_service.h"
#include "service/settings.h"

#include <gtest/gtest.h>

#include <cctype>

namespace k3 {
namespace {

// Drives 类_开奖服务 with real requests to a service process that the suite starts once, with seed 7
// and a stopped clock, so that replies can be compared with a schedule computed in the test. SetUp
// clears the service's faults and points 设置_ at the ports the process took. A test then usually
// switches on a fault, makes one call and compares the result with the client's last error text.
// The process is shared by the suite, so only the reset in SetUp keeps one test's fault out of the
// next.
constexpr std::int64_t 固定时刻 = 1781416800; // the service's clock stands still here
constexpr int 应用编号 = 2001;

// A failed read is reported but does not end the test: the caller goes on with whatever 设置 holds
// by then.
服务设置 读设置() {
    服务设置 设置;
    std::string 错误;
    EXPECT_TRUE(读服务设置(程序目录() / 服务设置文件名, {}, 设置, 错误)) << 错误;
    return 设置;
}

// The draws the service must send: the same schedule computed here.
类_开奖赛程 预期赛程() {
    赛程设置 设置;
    // The seed and the time repeat the options given in SetUpTestSuite. Changed in one place only,
    // they make every comparison with the service's draws fail.
    设置.种子 = 7;
    设置.固定时刻 = 固定时刻;
    return 类_开奖赛程(设置, 固定时刻);
}

class 服务客户端测试 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() { 启动服务({"--seed", "7", "--now", std::to_string(固定时刻)}); }
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so the bodies use 服务
        // without checking it.
        ASSERT_NE(服务, nullptr);
        ASSERT_TRUE(服务->控制("/reset"));
        设置_ = 读设置();
        // The process takes free ports at each start, so the addresses from the settings file are
        // replaced by its own.
        设置_.初始化地址 = 服务->主地址();
        设置_.备用初始化地址 = 服务->备用地址();
    }
    // The ASSERT ends only this helper. The test that called it fails but runs on.
    void 故障(const std::string& 说明) { ASSERT_TRUE(服务->控制("/fault", 说明)) << 说明; }
    std::unique_ptr<类_开奖服务> 已连接的客户端() {
        // The client is built from 设置_ as it stands now, so a test that wants another limit
        // changes 设置_ before this call.
        auto 客户端 = std::make_unique<类_开奖服务>(设施_, *平台_, 设置_);
        EXPECT_TRUE(客户端->连接(设置_.初始化地址, 应用编号)) << 客户端->取错误();
        return 客户端;
    }

    std::shared_ptr<JSON设施> 设施_ = std::make_shared<JSON设施>();
    std::unique_ptr<HTTP平台> 平台_ = 新建系统HTTP平台();
    服务设置 设置_;
};

TEST_F(服务客户端测试, 连接后取得初始化数据且不写错误) {
    auto 客户端 = 已连接的客户端();
    const 初始化数据 数据 = 客户端->取初始化数据();
    const std::string 基址 = "http://127.0.0.1:" + std::to_string(服务->主端口);
    EXPECT_EQ(数据.drawurl, 基址 + "/draw.php");
    EXPECT_EQ(数据.newphase, 基址 + "/newphase.php");
    EXPECT_EQ(数据.advert1, 基址 + "/advert1.html");
    // The page users see says the draws are made up, so that they are never taken for real ones.
    HTTP请求 取广告;
    取广告.地址 = 数据.advert1;
    const auto 广告 = 平台_->新建连接({})->执行(取广告);
    ASSERT_TRUE(广告.成功);
    EXPECT_NE(广告.正文.find("模拟数据"), std::string::npos) << 广告.正文;
    EXPECT_EQ(数据.version, "1.41");
    EXPECT_FALSE(数据.proupurl.empty());
    EXPECT_EQ(客户端->取错误(), "");
}

TEST_F(服务客户端测试, 最新开奖八个字段与赛程一致) {
    auto 客户端 = 已连接的客户端();
    std::vector<std::string> 列表;
    ASSERT_TRUE(客户端->取最新开奖数据(列表));
    const auto 赛程 = 预期赛程();
    const std::int64_t k = 赛程.最新序号(固定时刻);
    const 开奖记录 最新 = 赛程.第(k);
    const 开奖记录 下期 = 赛程.第(k + 1);
    // Five fields of the newest draw k, then three of the next draw k + 1, for which no numbers
    // are sent.
    const std::vector<std::string> 预期 = {
        最新.期号前缀, 最新.期号, 最新.开奖时间, 最新.开奖号, std::to_string(最新.序号),
        下期.期号前缀, 下期.期号, 下期.开奖时间};
    EXPECT_EQ(列表, 预期);
    EXPECT_EQ(客户端->取最新期号(), 最新.期号前缀 + 最新.期号);
}

TEST_F(服务客户端测试, 查询五十期得到五十行五列且历史一致) {
    auto 客户端 = 已连接的客户端();
    开奖表 表;
    ASSERT_TRUE(客户端->查询开奖(50, 表)) << 客户端->取错误();
    ASSERT_EQ(表.size(), 50u);
    const auto 赛程 = 预期赛程();
    const std::int64_t k = 赛程.最新序号(固定时刻);
    开奖历史 历史;
    ASSERT_TRUE(取服务开奖历史(*客户端, 50, 历史));
    ASSERT_EQ(历史.size(), 50u);
    for (std::size_t i = 0; i < 表.size(); ++i) {
        ASSERT_EQ(表[i].size(), 5u);
        // Row 0 is the newest draw and each row goes one draw back: row 49 must be draw k - 49.
        EXPECT_EQ(历史[i], 赛程.第(k - static_cast<std::int64_t>(i))) << "row " << i;
    }
    EXPECT_GT(历史[0].序号, 历史[49].序号);
}

TEST_F(服务客户端测试, 主地址失败十次后用备用地址) {
    故障("fail-init=10");
    类_开奖服务 客户端(设施_, *平台_, 设置_);
    int 处理次数 = 0;
    const auto 处理 = [&] { ++处理次数; };
    ASSERT_FALSE(客户端.连接(设置_.初始化地址, 应用编号, 处理));
    EXPECT_EQ(客户端.取错误(), "初始化连接服务器失败！：服务器维护中 错误代码：1001");
    // The callback runs once for each failed attempt, and 连接 gives up after the tenth.
    EXPECT_EQ(处理次数, 10);
    // The first ten failures are used up, so the switch is set again. 按设置连接 must then spend ten
    // attempts on the primary address before it turns to the fallback, whose port shows in
    // drawurl.
    故障("fail-init=10");
    ASSERT_TRUE(按设置连接(客户端, 设置_, 应用编号)) << 客户端.取错误();
    EXPECT_EQ(客户端.取初始化数据().drawurl,
              "http://127.0.0.1:" + std::to_string(服务->备用端口) + "/draw.php");
}

TEST_F(服务客户端测试, 初始化失败几次后成功则不写错误) {
    故障("fail-init=3");
    const long 之前 = 服务->次数("init");
    类_开奖服务 客户端(设施_, *平台_, 设置_);
    ASSERT_TRUE(客户端.连接(设置_.初始化地址, 应用编号));
    // Three refused attempts and the one that succeeds. The difference is taken because other
    // tests of the suite raise the same counter.
    EXPECT_EQ(服务->次数("init") - 之前, 4);
    EXPECT_EQ(客户端.取错误(), "");
}

TEST_F(服务客户端测试, 两个地址都不通时报访问失败) {
    类_开奖服务 客户端(设施_, *平台_, 设置_);
    服务设置 不通 = 设置_;
    // Nothing listens on port 1: every request is refused outright.
    不通.初始化地址 = "http://127.0.0.1:1/appinit.php";
    不通.备用初始化地址 = "http://127.0.0.1:1/";
    EXPECT_FALSE(按设置连接(客户端, 不通, 应用编号));
    EXPECT_EQ(客户端.取错误(), "初始化连接服务器失败！：服务器访问失败! 错误代码：9999");
}

// One fault switched on, one operation, its result and the client's last error text.
struct 故障案例 {
    // The text sent to /fault: a switch, in some cases with the call it applies to after a colon,
    // as in "non-json:key".
    const char* 故障;
    const char* 操作; // "table", "newest" or "issue"
    bool 成功;
    // 之前的错误 stands for "left alone": the test sets that text before the operation.
    const char* 最后错误;
};

// gtest finds this by the argument's type and prints the case readably; without it a failure would
// show the struct's raw bytes.
void PrintTo(const 故障案例& 案例, std::ostream* 输出) {
    *输出 << 案例.故障 << " / " << 案例.操作;
}

// gtest treats this as a suite of its own, so the inherited SetUpTestSuite starts a separate
// process for it.
class 服务故障测试 : public 服务客户端测试, public ::testing::WithParamInterface<故障案例> {};

TEST_P(服务故障测试, 结果与错误文本) {
    const 故障案例& 案例 = GetParam();
    // The client connects before the fault is switched on, so the fault can only hit the operation
    // under test. The marker text set next shows whether that operation wrote an error.
    auto 客户端 = 已连接的客户端();
    客户端->置错误("之前的错误");
    故障(案例.故障);
    const std::string 操作 = 案例.操作;
    if (操作 == "table") {
        // One recognisable row, to show that a failed call does not touch its output.
        开奖表 表 = {{"原样"}};
        EXPECT_EQ(客户端->查询开奖(50, 表), 案例.成功);
        if (!案例.成功) {
            EXPECT_EQ(表, 开奖表{{"原样"}}) << "a failed call leaves the table as it was";
        }
    } else if (操作 == "newest") {
        std::vector<std::string> 列表;
        EXPECT_EQ(客户端->取最新开奖数据(列表), 案例.成功);
    } else {
        // This call has no success flag: an empty issue is how it reports failure.
        EXPECT_EQ(客户端->取最新期号().empty(), !案例.成功);
    }
    EXPECT_EQ(客户端->取错误(), 案例.最后错误);
}

INSTANTIATE_TEST_SUITE_P(
    各故障, 服务故障测试,
    ::testing::Values(故障案例{"non-json:key", "table", false,
                               "获取最新开奖数据失败!服务器访问错误! 错误代码：9999"},
                      故障案例{"non-json:select_draw", "table", false,
                               "获取最新开奖数据失败!服务器访问错误! 错误代码：9999"},
                      故障案例{"empty-body:key", "table", false,
                               "获取最新开奖数据失败!服务器访问失败! 错误代码：9999"},
                      故障案例{"empty-body:select_draw", "table", false,
                               "获取最新开奖数据失败!服务器访问失败! 错误代码：9999"},
                      故障案例{"bad-hex:key", "table", false,
                               "获取最新开奖数据失败!请求无法解密 错误代码：1002"},
                      故障案例{"errcode-number", "table", true, "之前的错误"},
                      故障案例{"status-500", "table", true, "之前的错误"},
                      故障案例{"delay:select_draw=300", "table", true, "之前的错误"},
                      故障案例{"ragged-row", "table", false,
                               "获取最新开奖数据失败!服务器访问错误!2 错误代码：9999"},
                      故障案例{"no-marker", "table", false,
                               "获取最新开奖数据失败!服务器访问错误!2 错误代码：9999"},
                      故障案例{"non-json:newestdraw", "newest", false, "之前的错误"},
                      故障案例{"bad-hex:newestdraw", "newest", false, "之前的错误"},
                      故障案例{"errcode-number:newestdraw", "newest", true, "之前的错误"},
                      故障案例{"newphase-fail", "issue", false, "最新期号获取失败!"}),
    [](const ::testing::TestParamInfo<故障案例>& 信息) {
        // gtest takes only letters, digits and underscores in a case name, and the names must
        // differ. "non-json:key" with "table" becomes non_json_key_table; the operation is added
        // to tell cases apart.
        std::string 名 = std::string(信息.param.故障) + "_" + 信息.param.操作;
        for (char& c : 名) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return 名;
    });

TEST_F(服务客户端测试, 回复不是JSON的初始化给出访问错误) {
    故障("non-json:init");
    类_开奖服务 客户端(设施_, *平台_, 设置_);
    EXPECT_FALSE(客户端.连接(设置_.初始化地址, 应用编号));
    EXPECT_EQ(客户端.取错误(), "初始化连接服务器失败！：服务器访问错误! 错误代码：9999");
    故障("bad-hex:init");
    ASSERT_TRUE(服务->控制("/reset"));
    // The reset has cleared both faults, so bad-hex is switched on again and now acts alone.
    故障("bad-hex:init");
    EXPECT_FALSE(客户端.连接(设置_.初始化地址, 应用编号));
    EXPECT_EQ(客户端.取错误(), "初始化连接服务器失败！：服务器访问错误!2 错误代码：9999");
}

TEST_F(服务客户端测试, 最新开奖的三字段和重复期号照样交给调用者) {
    auto 客户端 = 已连接的客户端();
    const auto 赛程 = 预期赛程();
    const std::int64_t k = 赛程.最新序号(固定时刻);
    故障("three-fields");
    std::vector<std::string> 列表;
    ASSERT_TRUE(客户端->取最新开奖数据(列表));
    // Three fields still count as success, so a caller must look at the size before it reads a
    // later field.
    EXPECT_EQ(列表.size(), 3u);
    ASSERT_TRUE(服务->控制("/reset"));
    故障("repeat-issue");
    ASSERT_TRUE(客户端->取最新开奖数据(列表));
    ASSERT_EQ(列表.size(), 8u);
    // The reply carries the issue of draw k - 1 again, while 取最新期号, which asks separately, still
    // gives draw k.
    EXPECT_EQ(列表[1], 赛程.第(k - 1).期号);
    EXPECT_EQ(客户端->取最新期号(), 赛程.第(k).期号前缀 + 赛程.第(k).期号);
}

TEST_F(服务客户端测试, 行数不足时表只有那些行) {
    auto 客户端 = 已连接的客户端();
    故障("few-rows=7");
    开奖历史 历史;
    ASSERT_TRUE(取服务开奖历史(*客户端, 50, 历史));
    // The history keeps the length asked for. With seven rows sent, entries 0 to 6 are filled and
    // 7 to 49 stay default records.
    ASSERT_EQ(历史.size(), 50u);
    EXPECT_NE(历史[6], 开奖记录{});
    EXPECT_EQ(历史[7], 开奖记录{});
    EXPECT_EQ(历史[49], 开奖记录{});
}

TEST_F(服务客户端测试, 超时与超限的请求算作没有字节且之后能恢复) {
    设置_.http.总超时毫秒 = 500;
    auto 客户端 = 已连接的客户端();
    故障("delay:select_draw=2000");
    开奖表 表;
    const auto 开始 = std::chrono::steady_clock::now();
    EXPECT_FALSE(客户端->查询开奖(50, 表));
    // The reply is held back for 2000 ms, so ending within 1900 ms shows that the 500 ms limit cut
    // the request off.
    EXPECT_LT(std::chrono::steady_clock::now() - 开始, std::chrono::milliseconds(1900));
    EXPECT_EQ(客户端->取错误(), "获取最新开奖数据失败!服务器访问失败! 错误代码：9999");
    ASSERT_TRUE(服务->控制("/reset"));
    // The same client is used again: a request that timed out must not spoil the next one.
    EXPECT_TRUE(客户端->查询开奖(50, 表)) << 客户端->取错误();

    设置_.http.应答上限 = 4000; // the start-up reply fits; a 200-row table is twice as large
    auto 小上限 = 已连接的客户端();
    EXPECT_FALSE(小上限->查询开奖(200, 表));
    EXPECT_EQ(小上限->取错误(), "获取最新开奖数据失败!服务器访问失败! 错误代码：9999");
    EXPECT_TRUE(小上限->查询开奖(5, 表)) << 小上限->取错误();
}

TEST_F(服务客户端测试, 启动参数的故障开关生效) {
    服务进程 另一个;
    std::string 错误;
    // A process of its own, because these switches are given on the command line and act from the
    // start.
    ASSERT_TRUE(另一个.启动({"--fault", "fail-init=10", "--version", "1.5"}, 错误)) << 错误;
    服务设置 设置 = 设置_;
    设置.初始化地址 = 另一个.主地址();
    设置.备用初始化地址 = 另一个.备用地址();
    类_开奖服务 客户端(设施_, *平台_, 设置);
    ASSERT_TRUE(按设置连接(客户端, 设置, 应用编号));
    // Ten attempts refused at the primary address and one answered at the fallback.
    EXPECT_EQ(另一个.次数("init"), 11);
    EXPECT_EQ(客户端.取初始化数据().version, "1.5");
}

TEST(服务进程测试, 服务在停止信号后干净退出) {
    服务进程 服务;
    std::string 错误;
    ASSERT_TRUE(服务.启动({}, 错误)) << 错误;
    服务设置 设置 = 读设置();
    auto 平台 = 新建系统HTTP平台();
    {
        // The block destroys the client before 停止 is called, so that it is no longer using the
        // service while that shuts down.
        类_开奖服务 客户端(std::make_shared<JSON设施>(), *平台, 设置);
        ASSERT_TRUE(客户端.连接(服务.主地址(), 应用编号)) << 客户端.取错误();
        开奖表 表;
        EXPECT_TRUE(客户端.查询开奖(50, 表));
    }
    EXPECT_TRUE(服务.停止());
}

} // namespace
} // namespace k3
