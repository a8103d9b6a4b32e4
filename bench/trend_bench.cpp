// What the trend window and k3plan --trend/--omission cost over a long archive: every draw's row
// and every item's omission figures, and the tables written from them.
#include <benchmark/benchmark.h>

#include "bench/synthetic_history.h"
#include "program/trend_table.h"

namespace {

std::vector<k3::走势开奖> 旧者在前(const k3::开奖历史& 历史) {
    std::vector<k3::走势开奖> 开奖;
    for (auto 记录 = 历史.rbegin(); 记录 != 历史.rend(); ++记录) {
        开奖.push_back({记录->期号前缀, 记录->期号, 记录->开奖号});
    }
    return 开奖;
}

// The rows and figures alone, as the window keeps them.
void 走势计算(benchmark::State& 状态) {
    const k3::开奖历史 历史 = k3::合成开奖历史(static_cast<int>(状态.range(0)));
    for (auto _ : 状态) {
        k3::类_走势 走势;
        std::vector<k3::走势行> 行表;
        行表.reserve(历史.size());
        for (auto 记录 = 历史.rbegin(); 记录 != 历史.rend(); ++记录) {
            if (auto 行 = 走势.录入(记录->开奖号)) {
                行表.push_back(*行);
            }
        }
        benchmark::DoNotOptimize(行表.data());
        benchmark::DoNotOptimize(走势.遗漏(k3::号码项(6)));
    }
}
BENCHMARK(走势计算)->Arg(100000)->Unit(benchmark::kMillisecond);

// Both tables written out, as k3plan --trend and --omission print them.
void 走势与遗漏表(benchmark::State& 状态) {
    const k3::开奖历史 历史 = k3::合成开奖历史(static_cast<int>(状态.range(0)));
    const auto 开奖 = 旧者在前(历史);
    for (auto _ : 状态) {
        const auto 计入 = k3::计入的开奖(开奖);
        const std::string 走势 = k3::走势表(计入, k3::表格格式::制表);
        const std::string 遗漏 = k3::遗漏表(计入, k3::表格格式::制表);
        benchmark::DoNotOptimize(走势.data());
        benchmark::DoNotOptimize(遗漏.data());
    }
}
BENCHMARK(走势与遗漏表)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
