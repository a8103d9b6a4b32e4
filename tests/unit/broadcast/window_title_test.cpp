// Tests of how window titles are cleaned and cut.
#include "platform/window_title.h"
#include "text/gbk.h"

#include <gtest/gtest.h>

using namespace k3;

namespace {

std::string 重复(const std::string& 片, int 次) {
    std::string 结果;
    for (int i = 0; i < 次; ++i) {
        结果 += 片;
    }
    return 结果;
}

TEST(规整窗口标题, CutsWhereA255ByteBufferCuts) {
    struct 例 {
        std::string 原文, 期望;
    };
    const 例 例表[] = {
        {"", ""},
        {"彩票交流群", "彩票交流群"},
        {std::string(254, 'a'), std::string(254, 'a')},
        {std::string(300, 'a'), std::string(254, 'a')},
        {重复("群", 200), 重复("群", 127)}, // 2 GBK bytes each
        {std::string("a") + 重复("群", 200),
         std::string("a") + 重复("群", 126)}, // a half character is not kept
        {重复("😀", 300), 重复("😀", 254)},     // not in GBK: one "?" each
    };
    for (const auto& e : 例表) {
        const std::string 结果 = 规整窗口标题(e.原文);
        EXPECT_EQ(结果, e.期望) << e.原文.size();
        EXPECT_LE(GBK字节数(结果), 标题最大字节数);
    }
}

TEST(规整窗口标题, ReplacesBytesThatAreNotUTF8) {
    EXPECT_EQ(规整窗口标题("a\xFF"
                           "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(规整窗口标题("\xE7\xBE"), "\xEF\xBF\xBD\xEF\xBF\xBD");                 // cut sequence
    EXPECT_EQ(规整窗口标题("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");                 // overlong
    EXPECT_EQ(规整窗口标题("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); // surrogate
    EXPECT_EQ(规整窗口标题(std::string(300, '\xFF')).size(), 254u * 3);
}

} // namespace
