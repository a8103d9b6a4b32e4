// The enciphered call and the draw-data operations against a scripted peer: wire form, reply
// checks and data modes.
#include "service/api_call.h"
#include "service/cipher.h"
#include "service/draw_service.h"
#include "service/settings.h"

#include "fake_http.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

// Drives the call client and the draw-data client against an in-memory peer that undoes the
// request encryption and builds matching replies. A call takes two posts: the first fetches a
// session key, the second carries the enciphered envelope. The peer reads the function name,
// parameters and rand from that envelope and passes them to a script set by the test. Both sides
// have to hold the same transport key and factor, which the fixture puts into the settings. The
// derived fixture adds scripted init, newest-draw and table replies.
constexpr const char* 传输密钥 = "0123abcdefgh456";
constexpr std::int64_t 因子 = 7919;
constexpr const char* 会话密钥 = "sessionkey";

// A scripted peer: hands out one session key, opens each call with it and answers through
// `答复`(function name, parameters, rand) with a whole reply text.
class 脚本服务 : public ::testing::Test {
protected:
    void SetUp() override {
        设置_.传输密钥 = 传输密钥;
        设置_.应答因子 = 因子;
        平台_.应答器 = [this](const HTTP请求& 请求) { return 回答(请求); };
    }

    // Sorts requests by form: a GET goes to the read script, a plain GETRAND body gets the key
    // reply, and whatever else is taken as an enciphered call. The GETRAND test has to come before
    // deciphering, because that body is not hex.
    HTTP应答 回答(const HTTP请求& 请求) {
        if (请求.方法 == "GET") {
            return 读取答复_ ? 读取答复_(请求) : HTTP应答{};
        }
        if (请求.正文.rfind("DATA=GETRAND?", 0) == 0) {
            return {true, 200, 密钥答复_, {}, {}};
        }
        // Skips five characters, the length of DATA=, then peels the layers from the outside in:
        // the session key yields hex text, and the transport key turns that into the URL-escaped
        // envelope.
        const std::string 内层 = RC4(会话密钥, 十六进制到字节集(请求.正文.substr(5)));
        std::string 信封文本;
        // A fatal check would not compile here, since it returns without a value from a function
        // that must give a reply; a failure is recorded and the reply goes on.
        EXPECT_TRUE(URL还原(RC4(传输密钥, 十六进制到字节集(内层)), 信封文本));
        类_JSON对象 信封(设施_);
        EXPECT_TRUE(信封.解析文本(信封文本)) << 信封文本;
        最后信封_ = 信封.到文本();
        类_JSON数组 参数(设施_);
        信封.取成员对象("param", 参数);
        std::vector<std::string> 参数表;
        std::vector<int> 类型;
        参数.取全部成员(参数表, 类型);
        return {true,
                200,
                答复_(信封.取成员("funname"), 参数表, std::stoi(信封.取成员("rand"))),
                {},
                {}};
    }

    // Builds reply data the way the client opens it: enciphered first under the reply key, then as
    // hex under the transport key. The reply key is the decimal text of rand times the factor, so
    // rand 42 gives 332598, and data made for one rand cannot be read with another.
    static std::string 加密(int rand, const std::string& 文本) {
        const std::string 应答密钥 = std::to_string(rand * 因子);
        return 字节集到十六进制(RC4(传输密钥, 字节集到十六进制(RC4(应答密钥, 文本))));
    }

    std::shared_ptr<JSON设施> 设施_ = std::make_shared<JSON设施>();
    假HTTP平台 平台_;
    服务设置 设置_;
    // The session key travels as hex under the transport key alone; a test can overwrite this
    // reply to make the key request fail.
    std::string 密钥答复_ =
        R"({"errcode":"0","msg":"","data":")" + 字节集到十六进制(RC4(传输密钥, 会话密钥)) + R"("})";
    std::function<std::string(const std::string&, const std::vector<std::string>&, int)> 答复_;
    // Left unset, a GET receives a default-constructed reply.
    std::function<HTTP应答(const HTTP请求&)> 读取答复_;
    std::string 最后信封_;
};

TEST_F(脚本服务, 请求的方法头与正文) {
    int 收到的rand = -1;
    答复_ = [&](const std::string&, const std::vector<std::string>&, int rand) {
        收到的rand = rand;
        return R"({"errcode":"0","msg":"","data":""})";
    };
    类_接口调用 接口(设施_, 平台_, 设置_);
    接口.设置("http://peer/api", 2001);
    类_服务应答 应答(设施_);
    // The parameter list ends at the first empty entry: a is sent, but c is dropped along with the
    // gap before it.
    ASSERT_TRUE(接口.调用(应答, "newestdraw", {"a", "", "c"}, 数据模式_加密));
    ASSERT_EQ(平台_.请求记录.size(), 2u);
    const std::vector<std::string> 头名 = {"Accept",       "Accept-Language", "User-Agent",
                                           "Content-Type", "Accept-Encoding", "Connection",
                                           "Cache-Control"};
    for (const auto& 请求 : 平台_.请求记录) {
        EXPECT_EQ(请求.方法, "POST");
        EXPECT_EQ(请求.地址, "http://peer/api");
        ASSERT_EQ(请求.头.size(), 头名.size());
        for (std::size_t i = 0; i < 头名.size(); ++i) {
            EXPECT_EQ(请求.头[i].名, 头名[i]);
        }
    }
    EXPECT_EQ(平台_.请求记录[0].头[3].值, "application/x-www-form-urlencoded");
    const std::string 密钥正文 = 平台_.请求记录[0].正文;
    ASSERT_EQ(密钥正文.rfind("DATA=GETRAND?", 0), 0u);
    // 13 is the length of DATA=GETRAND?, so what follows must be digits or nothing.
    EXPECT_EQ(密钥正文.find_first_not_of("0123456789", 13), std::string::npos);
    const std::string 调用正文 = 平台_.请求记录[1].正文;
    EXPECT_EQ(调用正文.find_first_not_of("0123456789ABCDEF", 5), std::string::npos);
    EXPECT_GE(收到的rand, 0);
    EXPECT_LE(收到的rand, 9999);
    EXPECT_EQ(最后信封_, R"({"rand":")" + std::to_string(收到的rand) +
                             R"(","funname":"newestdraw","appid":"2001","param":["a"]})");

    // With the first entry empty nothing is sent, yet the param member stays in the envelope as an
    // empty array.
    ASSERT_TRUE(接口.调用(应答, "init", {"", "b"}, 数据模式_加密));
    EXPECT_NE(最后信封_.find(R"("param":[])"), std::string::npos) << 最后信封_;
}

TEST_F(脚本服务, 应答的errcode与数据模式) {
    struct 案例 {
        std::string 应答;
        int 模式;
        bool 成功;
        std::string 之后的msg;
    };
    // errcode is compared as text, so 0 and "0" pass while "00" or a missing code fails. If the
    // data is itself a JSON object, its msg replaces the outer one; data that cannot be read as
    // JSON turns even an errcode of 0 into a failure.
    const std::vector<案例> 案例表 = {
        {R"({"errcode":0,"msg":"","data":""})", 1, true, ""},
        {R"({"errcode":"00","msg":"零零","data":""})", 1, false, "零零"},
        {R"({"msg":"无码","data":""})", 1, false, "无码"},
        {R"({"errcode":"0","msg":"外层","data":""})", 1, true, "外层"},
        {R"({"errcode":"0","msg":"外层","data":"{\"msg\":\"内层\"}"})", 1, true, "内层"},
        {R"({"errcode":"0","msg":"外层","data":"not json"})", 1, false, "服务器访问错误!2"},
        // Long enough that the bytes it deciphers to, under whatever key, are never valid JSON.
        {R"({"errcode":"0","msg":"外层","data":"ABCDABCDABCDABCDABCDABCDABCDABCD"})", 0, false,
         "服务器访问错误!2"},
        {"<html></html>", 0, false, "服务器访问错误!"},
        {"", 0, false, "服务器访问失败!"},
    };
    类_接口调用 接口(设施_, 平台_, 设置_);
    for (const auto& c : 案例表) {
        答复_ = [&](const std::string&, const std::vector<std::string>&, int) { return c.应答; };
        // A new reply object for each case keeps a message from the previous case out of the
        // comparison.
        类_服务应答 应答(设施_);
        EXPECT_EQ(接口.调用(应答, "f", {}, c.模式), c.成功) << c.应答;
        EXPECT_EQ(应答.取消息(), c.之后的msg) << c.应答;
    }
}

TEST_F(脚本服务, 取密钥失败时应答说明原因) {
    类_接口调用 接口(设施_, 平台_, 设置_);
    类_服务应答 应答(设施_);
    // Failures on the client's side carry code 9999, while a refusal by the peer keeps its own
    // code and message.
    for (const auto& [密钥答复, 代码, 消息] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", "9999", "服务器访问失败!"},
             {"oops", "9999", "服务器访问错误!"},
             {R"({"errcode":"7","msg":"拒绝","data":""})", "7", "拒绝"}}) {
        密钥答复_ = 密钥答复;
        EXPECT_FALSE(接口.调用(应答, "init", {}, 数据模式_加密));
        EXPECT_EQ(应答.取错误代码(), 代码);
        EXPECT_EQ(应答.取消息(), 消息);
    }
    EXPECT_EQ(平台_.请求记录.size(), 3u) << "no call is posted without a key";
}

TEST_F(脚本服务, 读取用六个头且只收2xx) {
    类_接口调用 接口(设施_, 平台_, 设置_);
    读取答复_ = [](const HTTP请求& 请求) {
        return 请求.地址.ends_with("/ok") ? HTTP应答{true, 200, "20261214042", {}, {}}
                                          : HTTP应答{true, 404, "not found", {}, {}};
    };
    EXPECT_EQ(接口.读取("http://peer/ok"), "20261214042");
    // The body of a 404 is dropped, so an error page cannot be mistaken for data.
    EXPECT_EQ(接口.读取("http://peer/missing"), "");
    ASSERT_EQ(平台_.请求记录.back().头.size(), 6u);
    EXPECT_EQ(平台_.请求记录.back().头.back().名, "Connection");
}

// The draw-data client over the scripted peer.
class 脚本开奖服务 : public 脚本服务 {
protected:
    // The base set-up runs first to install the responder. The script then reads the reply fields
    // at the time of each call, so a test may change them between calls.
    void SetUp() override {
        脚本服务::SetUp();
        答复_ = [this](const std::string& 函数, const std::vector<std::string>& 参数, int rand) {
            参数_[函数] = 参数;
            if (函数 == "init") {
                return R"({"errcode":"0","msg":"","data":")" +
                       加密(rand, R"({"drawurl":"http://peer/draw","newphase":"http://peer/np",)"
                                  R"("version":"1.41"})") +
                       R"("})";
            }
            if (函数 == "newestdraw") {
                return R"({"errcode":"0","msg":"","data":")" + 加密(rand, 最新数据_) + R"("})";
            }
            // Functions other than these two get the table reply exactly as the test wrote it,
            // with no encryption.
            return 表答复_;
        };
    }
    std::string 最新数据_;
    std::string 表答复_;
    std::map<std::string, std::vector<std::string>> 参数_;
};

TEST_F(脚本开奖服务, 最新开奖的分割) {
    类_开奖服务 服务(设施_, 平台_, 设置_);
    // Connecting comes first because the init reply supplies the address that later draw requests
    // are posted to.
    ASSERT_TRUE(服务.连接("http://peer/init", 2001)) << 服务.取错误();
    EXPECT_EQ(服务.取初始化数据().newphase, "http://peer/np");
    std::vector<std::string> 列表 = {"旧"};
    // The separator is "| |", and the one at the end adds no empty fourth entry.
    最新数据_ = R"({"data":"a| |b| |c| |"})";
    ASSERT_TRUE(服务.取最新开奖数据(列表));
    EXPECT_EQ(列表, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(参数_["newestdraw"].empty()) << "an empty session token sends no parameter";
    最新数据_ = R"({"data":""})";
    EXPECT_FALSE(服务.取最新开奖数据(列表));
    EXPECT_TRUE(列表.empty());
    // No data gives false and an empty list but no error text, which lets a caller tell it from a
    // failed call.
    EXPECT_EQ(服务.取错误(), "");
    EXPECT_EQ(平台_.请求记录.back().地址, "http://peer/draw");
}

TEST_F(脚本开奖服务, 查询开奖总是发送两个参数) {
    类_开奖服务 服务(设施_, 平台_, 设置_);
    ASSERT_TRUE(服务.连接("http://peer/init", 2001));
    表答复_ = R"({"errcode":"0","msg":"","data":"{\"errcode\":\"0\",\"msg\":\"\",\"data\":\"\"}"})";
    开奖表 表 = {{"原样"}};
    ASSERT_TRUE(服务.查询开奖(50, 表));
    // The empty first parameter is kept here, unlike in a plain call, where it would end the list
    // and lose the 50.
    EXPECT_EQ(参数_["select_draw"], (std::vector<std::string>{"", "50"}));
    EXPECT_EQ(表, 开奖表{{"原样"}}) << "an empty payload leaves the table as it was";
}

} // namespace
} // namespace k3
