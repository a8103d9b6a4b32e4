// The settings file, the environment overrides, and messages that never show a key.
#include "service/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

namespace k3 {
namespace {

class 设置测试 : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time from
        // overwriting each other's file.
        文件_ = std::filesystem::temp_directory_path() /
                ("k3-service-test-" + std::to_string(getpid()) + ".conf");
    }
    // Removing a file that is already gone is no error, so a test may delete it itself.
    void TearDown() override { std::filesystem::remove(文件_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read.
    void 写(const std::string& 内容) { std::ofstream(文件_) << 内容; }
    // The environment is passed in as a lookup over a map, so no test changes the real process
    // environment. A name that is not in the map gives nullopt, which is distinct from a variable
    // set to an empty string.
    bool 读(服务设置& 设置, std::string& 错误) {
        return 读服务设置(
            文件_,
            [this](const char* 名) -> std::optional<std::string> {
                const auto it = 环境_.find(名);
                return it == 环境_.end() ? std::nullopt : std::optional(it->second);
            },
            设置, 错误);
    }

    std::filesystem::path 文件_;
    std::map<std::string, std::string> 环境_;
};

TEST_F(设置测试, 文件与环境覆盖) {
    写("# comment\n init_url = http://a/appinit.php \ninit_fallback_url=http://b/\n"
       "transport_key = secretkey123456\nreply_factor = 77\nrequest_timeout_ms = 900\n");
    服务设置 设置;
    std::string 错误;
    ASSERT_TRUE(读(设置, 错误)) << 错误;
    EXPECT_EQ(设置.初始化地址, "http://a/appinit.php");
    EXPECT_EQ(设置.传输密钥, "secretkey123456");
    EXPECT_EQ(设置.应答因子, 77);
    EXPECT_EQ(设置.http.总超时毫秒, 900);
    EXPECT_EQ(设置.http.连接超时毫秒, 5000);
    EXPECT_EQ(设置.http.应答上限, 16u * 1024 * 1024);
    EXPECT_EQ(设置.服务时区偏移秒, 8 * 3600) << "the game's zone when the file names none";

    环境_ = {{"K3_INIT_URL", "http://c/appinit.php"},
             {"K3_INIT_FALLBACK_URL", "http://d/"},
             {"K3_TRANSPORT_KEY", "otherkey"},
             {"K3_REPLY_FACTOR", "13"},
             {"K3_SERVICE_UTC_OFFSET", "-05:30"}};
    ASSERT_TRUE(读(设置, 错误)) << 错误;
    EXPECT_EQ(设置.初始化地址, "http://c/appinit.php");
    EXPECT_EQ(设置.备用初始化地址, "http://d/");
    EXPECT_EQ(设置.传输密钥, "otherkey");
    EXPECT_EQ(设置.应答因子, 13);
    EXPECT_EQ(设置.服务时区偏移秒, -(5 * 3600 + 30 * 60));
}

TEST(时区偏移, 读出东西两侧的偏移并拒绝其余) {
    const struct {
        const char* 文本;
        std::optional<std::int64_t> 秒;
    } 例[] = {
        {"+08:00", 8 * 3600},
        {"+0800", 8 * 3600},
        {"-05:00", -5 * 3600},
        {"+00:00", 0},
        {"-00:00", 0},
        {"+05:45", 5 * 3600 + 45 * 60},
        {"+14:00", 14 * 3600},
        {"-12:00", -12 * 3600},
        {"+14:01", std::nullopt},
        {"-12:30", std::nullopt},
        {"+08:60", std::nullopt},
        {"08:00", std::nullopt},
        {"+8:00", std::nullopt},
        {"+08", std::nullopt},
        {"+08:00 ", std::nullopt},
        {"+0a:00", std::nullopt},
        {"", std::nullopt},
        {"UTC+8", std::nullopt},
    };
    for (const auto& e : 例) {
        EXPECT_EQ(读时区偏移(e.文本), e.秒) << e.文本;
    }
}

TEST_F(设置测试, 缺少或错误的值给出不含密钥的说明) {
    服务设置 设置;
    std::string 错误;
    写("init_url = x\ninit_fallback_url = y\nreply_factor = 5\n");
    EXPECT_FALSE(读(设置, 错误));
    EXPECT_NE(错误.find("transport_key"), std::string::npos);
    for (const char* 因子 : {"0", "-3", "12abc", "99999999999999999999"}) {
        写(std::string("init_url = x\ninit_fallback_url = y\ntransport_key = topsecret\n"
                       "reply_factor = ") +
           因子 + "\n");
        EXPECT_FALSE(读(设置, 错误)) << 因子;
        EXPECT_EQ(错误.find("topsecret"), std::string::npos);
        EXPECT_EQ(错误.find(因子), std::string::npos);
    }
    写("init_url = x\ninit_fallback_url = y\ntransport_key = k\nreply_factor = 5\n"
       "service_utc_offset = Asia/Shanghai\n");
    EXPECT_FALSE(读(设置, 错误));
    EXPECT_NE(错误.find("service_utc_offset"), std::string::npos);
    写("init_url = x\nno equals sign\n");
    EXPECT_FALSE(读(设置, 错误));
    std::filesystem::remove(文件_);
    EXPECT_FALSE(读(设置, 错误)) << "no file and no environment";
}

} // namespace
} // namespace k3
