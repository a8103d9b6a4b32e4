// Tests of the broadcast text: the draw line, the blocks, the closing text and the cutting.
#include "broadcast/broadcast_text.h"
#include "text/split.h"

#include <gtest/gtest.h>

using namespace k3;

namespace {

TEST(开奖行, NamesTheLatestDrawOrOnlyItsFixedParts) {
    开奖记录 最新;
    最新.期号前缀 = "20261214";
    最新.期号 = "041";
    最新.开奖号 = "1,3,6";
    EXPECT_EQ(开奖行(最新), "第【20261214-041】期 开奖号码【1,3,6】\r\n");
    EXPECT_EQ(开奖行(开奖记录{}), "第【-】期 开奖号码【】\r\n");
}

TEST(组成群发文本, JoinsBlocksAndCutsOncePastTheLimit) {
    const std::string 结束语 = "结束语"; // 6 GBK bytes: the limit is 3994
    const std::string 短 = "计划一";     // 6 GBK bytes
    const std::string 长(3989, 'x');     // 3989 + 4 = 3993: not past the limit
    const std::string 更长(3990, 'x');   // 3994: still not past it
    const std::string 过长(3991, 'x');   // 3995: past it
    struct 例 {
        std::vector<std::string> 计划;
        std::string 期望;
    };
    const 例 例表[] = {
        {{}, ""},
        {{短}, 短 + "\r\n\r\n" + 结束语},
        {{短, "计划二"}, 短 + "\r\n\r\n计划二\r\n\r\n" + 结束语},
        {{更长, 短}, 更长 + "\r\n\r\n" + 短 + "\r\n\r\n" + 结束语},
        {{过长, 短}, 过长 + "\r\n\r\n|*|" + 短 + "\r\n\r\n" + 结束语},
        // The whole text is measured, so every block after the cut ends in a marker too.
        {{长, 短, 短, 短},
         长 + "\r\n\r\n" + 短 + "\r\n\r\n|*|" + 短 + "\r\n\r\n|*|" + 短 + "\r\n\r\n" + 结束语},
        // The last block never ends in a marker, however long.
        {{过长 + 过长}, 过长 + 过长 + "\r\n\r\n" + 结束语},
    };
    for (const auto& e : 例表) {
        EXPECT_EQ(组成群发文本(e.计划, 结束语), e.期望) << e.计划.size();
    }
}

TEST(组成群发文本, CountsGBKBytesOfChineseText) {
    // 1331 characters of 3 UTF-8 bytes but 2 GBK bytes: 2662 + 4 = 2666 bytes, not past 4000 - 0.
    std::string 中文;
    for (int i = 0; i < 1331; ++i) {
        中文 += "中";
    }
    EXPECT_EQ(组成群发文本({中文, "乙"}, ""), 中文 + "\r\n\r\n乙\r\n\r\n");
    EXPECT_EQ(组成群发文本({中文, "乙"}, std::string(1335, 'e')),
              中文 + "\r\n\r\n|*|乙\r\n\r\n" + std::string(1335, 'e'));
}

TEST(组成群发文本, HugeClosingTextSendsEachPlanOnItsOwn) {
    const std::string 结束语(5000, 'z');
    const std::string 文本 = 组成群发文本({"甲", "乙", "丙"}, 结束语);
    EXPECT_EQ(分割文本(文本, "|*|"),
              (std::vector<std::string>{"甲\r\n\r\n", "乙\r\n\r\n", "丙\r\n\r\n" + 结束语}));
}

} // namespace
