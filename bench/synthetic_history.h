// A deterministic draw history of any length for benchmarks: 82 draws a day, newest first.
#pragma once

#include <cstdio>
#include <random>

#include "records/records.h"

namespace k3 {

inline 开奖历史 合成开奖历史(int 期数) {
    开奖历史 历史;
    std::mt19937 随机(20261214);
    std::uniform_int_distribution<int> 骰子(1, 6);
    for (int i = 0; i < 期数; ++i) {
        char 期号[8], 前缀[16], 号码[8];
        std::snprintf(期号, sizeof 期号, "%03d", i % 82 + 1);
        std::snprintf(前缀, sizeof 前缀, "D%05d", i / 82);
        std::snprintf(号码, sizeof 号码, "%d,%d,%d", 骰子(随机), 骰子(随机), 骰子(随机));
        历史.push_back({前缀, 期号, "2026-12-14 08:40:00", 号码, 3100000 + i});
    }
    return {历史.rbegin(), 历史.rend()};
}

} // namespace k3
