// Tests of the text rules: splitting, integer values, the %.13g form and GBK conversion.
#include "records/records.h"
#include "text/gbk.h"
#include "text/numbers.h"
#include "text/split.h"

#include <gtest/gtest.h>

using namespace k3;
using 部分表 = std::vector<std::string>;

// Each separator closes a piece, even an empty one, but what is left after the last separator
// counts only if it is not empty. So "," gives one empty piece and "a,b," gives two pieces, not
// three.
TEST(分割文本, FollowsTheOneSplittingRule) {
    struct 例 {
        std::string 文本, 分隔符;
        部分表 期望;
    };
    const 例 例表[] = {
        {"", ",", {}},
        {"2,4,6", ",", {"2", "4", "6"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b"}},
        {",a", ",", {"", "a"}},
        {",", ",", {""}},
        {"a,,", ",", {"a", ""}},
        {"x|+|y|+|", "|+|", {"x", "y"}},
        {"无分隔", ",", {"无分隔"}},
        {"红马计划 超神计划", " ", {"红马计划", "超神计划"}},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(分割文本(e.文本, e.分隔符), e.期望) << e.文本;
    }
}

TEST(分割文本, NeverCutsInsideAMultiByteCharacter) {
    // "十" is E5 8D 81; a separator made of its trailing bytes must not be found inside it.
    EXPECT_EQ(分割文本("十位", "\x8D\x81"), 部分表{"十位"});
}

TEST(替换文本, ReplacesEveryOccurrence) {
    EXPECT_EQ(替换文本("a\r\nb\r\n", "\r\n", " "), "a b ");
    // An empty search text matches nowhere and leaves the input as it is.
    EXPECT_EQ(替换文本("abc", "", "x"), "abc");
}

TEST(到整数, ReadsLeadingBlanksSignAndDigits) {
    struct 例 {
        const char* 文本;
        std::int32_t 期望;
    };
    // Reading stops at the first character that does not fit, and having no digits gives 0. Values
    // outside 32 bits stop at the nearest limit. The lowest one is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const 例 例表[] = {{"12", 12},
                       {"  -7x", -7},
                       {"+3", 3},
                       {"", 0},
                       {"abc", 0},
                       {"007", 7},
                       {"-", 0},
                       {" 1 2", 1},
                       {"99999999999", 2147483647},
                       {"-99999999999", -2147483647 - 1}};
    for (const auto& e : 例表) {
        EXPECT_EQ(到整数(e.文本), e.期望) << e.文本;
    }
}

TEST(双精度到文本, UsesThirteenSignificantDigits) {
    EXPECT_EQ(双精度到文本(1.41), "1.41");
    // The sum is really 0.30000000000000004; rounding to thirteen digits hides the tail. The next
    // value has fifteen digits before the point, too many for thirteen, so it takes the exponent
    // form.
    EXPECT_EQ(双精度到文本(0.1 + 0.2), "0.3");
    EXPECT_EQ(双精度到文本(123456789012345.0), "1.234567890123e+14");
    EXPECT_EQ(双精度到文本(-2), "-2");
}

TEST(GBK, ConvertsBothWays) {
    const std::string 名 = "红马计划";
    const std::string gbk = 转GBK(名);
    EXPECT_EQ(gbk, "\xBA\xEC\xC2\xED\xBC\xC6\xBB\xAE");
    EXPECT_EQ(转UTF8(gbk), 名);
    // The three ASCII characters take one byte each and the Chinese one takes two.
    EXPECT_EQ(GBK字节数("ab快3"), 5u);
}

TEST(GBK, ReplacesWhatItCannotConvert) {
    // The literal is split because a hex escape would otherwise take the following b as another
    // digit.
    EXPECT_EQ(转GBK("a\xFF"
                    "b"),
              "a?b");
    // A character outside GBK becomes one question mark, not one for each of its four UTF-8 bytes.
    EXPECT_EQ(转GBK("😀"), "?");
    // 0x81 opens a two-byte character whose second byte is not there, so it turns into U+FFFD.
    EXPECT_EQ(转UTF8("a\x81"), "a\xEF\xBF\xBD");
}

TEST(版本信息, HoldsThisEdition) {
    const 版本信息 v = 本版版本信息();
    EXPECT_EQ(v.软件编号, "2001");
    EXPECT_EQ(v.版本号, "1.41");
    EXPECT_EQ(v.程序名称, "宸衡安徽快3计划全能版");
    EXPECT_EQ(分割文本(v.计划员列表, " ").size(), 8u);
    EXPECT_NE(v.默认计划.find("个位定2码 \r\n"), std::string::npos);
    EXPECT_NE(v.默认计划.find("十位定4码 \r\n"), std::string::npos);
    EXPECT_FALSE(v.默认计划.ends_with("\r\n"));
}
