// The plan texts of every planner and period count over a long, irregular history, held to
// digests recorded from the engine: any change to a byte of any plan text shows here.
#include "hash/hash.h"
#include "records/records.h"
#include "text/split.h"
#include "tools/k3plan/plan_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

using namespace k3;

namespace {

// 3,000 draws, newest first, from a generator of our own so that every standard library gives
// the same history. Days end at varying issues (some past 82, so day numbers wrap), issues are
// sometimes skipped, and a few records have a serial of 0 or only two numbers.
开奖历史 不规则历史() {
    std::uint32_t 状态 = 20261214;
    const auto 下一个 = [&](std::uint32_t 模) {
        状态 = 状态 * 1103515245u + 12345u;
        return (状态 >> 16) % 模;
    };
    开奖历史 历史;
    int 日 = 0, 期 = 0;
    for (int i = 0; i < 3000; ++i) {
        期 += 下一个(25) == 0 ? 2 : 1;
        if (期 > 78 + static_cast<int>(日 % 8)) {
            ++日;
            期 = 1;
        }
        std::string 号码 = std::to_string(下一个(6) + 1) + "," + std::to_string(下一个(6) + 1);
        if (下一个(200) != 0) {
            号码 += "," + std::to_string(下一个(6) + 1);
        }
        char 期号[12];
        std::snprintf(期号, sizeof 期号, "%03d", 期);
        const std::int32_t 序号 = 下一个(300) == 0 ? 0 : 3100000 + i;
        历史.push_back({"D" + std::to_string(日), 期号, "2026-12-14 08:40:00", 号码, 序号});
    }
    return {历史.rbegin(), 历史.rend()};
}

} // namespace

TEST(计划文本, StaysTheSameToTheByteForEveryPlannerAndPeriodCount) {
    // SHA-256 of the sixteen plays' texts, as k3plan prints them, per planner and period count.
    const std::map<std::string, std::string> 期望 = {
#include "plan_text_golden.inc"
    };
    const 版本信息 版本 = 本版版本信息();
    const 开奖历史 历史 = 不规则历史();
    计划运行参数 参数;
    参数.玩法 = 分割文本(替换文本(版本.玩法列表, "\r\n", " "), " ");
    std::string 实得;
    for (const std::string& 计划员 : 分割文本(版本.计划员列表, " ")) {
        for (int 期数 : {1, 2, 3, 5}) {
            参数.计划员 = 计划员;
            参数.期数 = 期数;
            const std::string 键 = 计划员 + "/" + std::to_string(期数);
            const std::string 摘要 = 取SHA256(运行计划(版本, 历史, 参数));
            实得 += "        {\"" + 键 + "\", \"" + 摘要 + "\"},\n";
            const auto 记录 = 期望.find(键);
            EXPECT_TRUE(记录 != 期望.end() && 记录->second == 摘要) << 键;
        }
    }
    if (HasFailure()) {
        std::printf("The digests as computed now:\n%s", 实得.c_str());
    }
}
