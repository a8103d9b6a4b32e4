// RC4 against published vectors, hex both ways, the URL escape, and one whole call body.
#include "service/api_call.h"
#include "service/cipher.h"
#include "service/settings.h"

#include "fake_http.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace k3 {
namespace {

// Fixes the building blocks of the wire format to known results: RC4, hex, URL escaping, the
// request body made from them, and the reply key. The pieces are tested alone first and then
// chained from envelope text to body, so a failure in the chain can be narrowed down. The closing
// tests cover the rand and timestamp helpers, which take their time as an argument, and the repair
// of invalid UTF-8.
TEST(密码测试, RC4公布的测试向量) {
    EXPECT_EQ(字节集到十六进制(RC4("Key", "Plaintext")), "BBF316E8D940AF0AD3");
    EXPECT_EQ(字节集到十六进制(RC4("Wiki", "pedia")), "1021BF0420");
    EXPECT_EQ(字节集到十六进制(RC4("Secret", "Attack at dawn")), "459448701A190F4FA514250A38D4");
    EXPECT_EQ(RC4("Key", RC4("Key", "Plaintext")), "Plaintext");
}

TEST(密码测试, 十六进制读写) {
    // The length is given explicitly because the text starts with a zero byte, which would
    // otherwise end it at once.
    EXPECT_EQ(字节集到十六进制(std::string("\x00\x0a\xff", 3)), "000AFF");
    EXPECT_EQ(十六进制到字节集("0a0A"), "\n\n");
    EXPECT_EQ(十六进制到字节集("414"), "A\x04"); // a last single digit is a byte of its own
    EXPECT_EQ(十六进制到字节集("zz41"), std::string("\x00"
                                                    "A",
                                                    2)); // non-digits count 0
    // The second argument is a code, not the base: 0 reads hexadecimal, 2 octal (17 is 8+7) and 3
    // binary (101 is 4+1). Without it the text is decimal.
    EXPECT_EQ(进制文本到整数("ff", 0), 255);
    EXPECT_EQ(进制文本到整数("17", 2), 15);
    EXPECT_EQ(进制文本到整数("101", 3), 5);
    EXPECT_EQ(进制文本到整数(" -42"), -42);
}

TEST(密码测试, URL转义) {
    EXPECT_EQ(URL转义("aZ09-._~!$&'()*+,;=:@"), "aZ09-._~!$&'()*+,;=:@");
    EXPECT_EQ(URL转义("% \"<>{}|\\^[]`/?#\n"),
              "%25%20%22%3C%3E%7B%7D%7C%5C%5E%5B%5D%60%2F%3F%23%0A");
    // Escaping works on UTF-8 bytes, so one Chinese character becomes three escapes.
    EXPECT_EQ(URL转义("安"), "%E5%AE%89");
    std::string 还原;
    ASSERT_TRUE(URL还原("%E5%AE%89%7b", 还原));
    EXPECT_EQ(还原, "安{");
    EXPECT_FALSE(URL还原("%E", 还原));
    EXPECT_FALSE(URL还原("%G0", 还原));
}

// A known envelope, key pair and call key give a known body, computed by an independent
// implementation of the same two layers.
TEST(密码测试, 固定信封得到固定请求正文) {
    auto 设施 = std::make_shared<JSON设施>();
    假HTTP平台 平台;
    服务设置 设置;
    设置.传输密钥 = "0123abcdefgh456";
    设置.应答因子 = 7919;
    类_接口调用 接口(设施, 平台, 设置);

    类_JSON对象 信封(设施);
    类_JSON数组 参数(设施);
    ASSERT_TRUE(信封.新建() && 参数.新建());
    // Members are written out in the order they are set, and the expected body depends on that
    // order byte for byte.
    信封.置成员("rand", "42");
    信封.置成员("funname", "select_draw");
    信封.置成员("appid", "2001");
    参数.加入成员("安徽");
    参数.加入成员("50");
    // Attached only once it is filled, because the envelope stores a copy and would miss later
    // additions.
    信封.置成员对象("param", 参数);
    const std::string 文本 = 信封.到文本();
    ASSERT_EQ(文本,
              R"({"rand":"42","funname":"select_draw","appid":"2001","param":["安徽","50"]})");
    const std::string 转义 = URL转义(文本);
    EXPECT_EQ(转义, "%7B%22rand%22:%2242%22,%22funname%22:%22select_draw%22,%22appid%22:%222001%22,"
                    "%22param%22:%5B%22%E5%AE%89%E5%BE%BD%22,%2250%22%5D%7D");
    // Each of the two layers writes its output as hex and so doubles the length: 132 escaped
    // characters become 264, then 528.
    EXPECT_EQ(
        接口.加密请求(转义, "k3sessionkey0001"),
        "49733B2A69BFB20F521EA1503D7E9B5A3224F94082F809CB18E10B558ED287442A29947F97EA081E29626B90"
        "BE14C305F906CC085301D00041E97DC1F12FE290EDB6A4C2EB828C3458D089B6E8F645EDC10DA783E157F0B0"
        "9346B928B5116DCF996D3932343D50AB0CEC02075DF5AF53C83C6FDB0BFC10E3D0EA780A335B06979E06EEE0"
        "286549EAF9041FDDE333F6566AF5DF3C0C3A693FF9FF80F44A91A7A8B38937F769E74D08D40B4B189EA0754D"
        "AE0D95A0323DF2A1B9D0EB72FD29D8280E4A2CF494F8FEDC539A4FED294ED23C179BCF5F3C41B321CE770D00"
        "37554AD1C097C70B500FC11904D9550556A1C7E4A7F2D52FAC25DB36050DF88E8B1261E8B62465A2E220835D");
    EXPECT_EQ(接口.取应答密钥(42), "332598");
    // Opening a reply takes the transport key and the key derived from rand 42; the session key
    // plays no part.
    EXPECT_EQ(接口.解密数据("46EB73F773FD6DE096A5A9756E54D3D7ED7080C212EBFE06CDBDBF75E0AD3849", 42),
              R"({"data":"a| |b"})");
}

TEST(密码测试, 随机数与时间戳) {
    EXPECT_EQ(随机数自(1000, 1781410042 - 1000), 42); // last characters 0042
    EXPECT_EQ(随机数自(0, 7), 7);
    // The sum is negative here (-218589958), yet the result must not be.
    EXPECT_GE(随机数自(-2000000000, 1781410042), 0);
    // Seconds from 1970-01-01 08:00 local: on a UTC+8 clock this is the Unix time.
    const char* 旧 = std::getenv("TZ");
    // Copied before setenv runs, since changing the environment may invalidate the pointer from
    // getenv.
    const std::string 保存 = 旧 ? 旧 : "";
    // POSIX zone strings count westward, so CST-8 is eight hours ahead of UTC; tzset makes the
    // change take effect.
    setenv("TZ", "CST-8", 1);
    tzset();
    const auto 时刻 = std::chrono::system_clock::from_time_t(1781416800);
    EXPECT_EQ(类_接口调用::取时间戳(时刻), "1781416800");
    setenv("TZ", "UTC0", 1);
    tzset();
    // The same instant reads eight hours earlier on a UTC clock, so the count is 28800 lower.
    EXPECT_EQ(类_接口调用::取时间戳(时刻), "1781388000");
    // An unset variable is removed again rather than left empty. The checks above are non-fatal,
    // so this restore runs even when they fail.
    if (旧) {
        setenv("TZ", 保存.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(密码测试, 整理UTF8只替换坏字节) {
    EXPECT_EQ(整理UTF8("安徽ok"), "安徽ok");
    // The literal is split so that b is not read as another digit of the hex escape.
    EXPECT_EQ(整理UTF8("a\xff"
                       "b"),
              "a?b");
    EXPECT_EQ(整理UTF8("\xe5\xae"), "??");      // cut short
    EXPECT_EQ(整理UTF8("\xc0\xaf"), "??");      // overlong
    EXPECT_EQ(整理UTF8("\xed\xa0\x80"), "???"); // surrogate
}

} // namespace
} // namespace k3
