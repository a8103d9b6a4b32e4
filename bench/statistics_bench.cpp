// What the statistics window's figures cost: every planner's sixteen plans recomputed over the
// history on an engine of their own, as the window does it on the GUI thread for the draws the
// program holds, and on a thread of its own over an archive range; and each play's chance.
#include <benchmark/benchmark.h>

#include "bench/synthetic_history.h"
#include "engine/plan_loader.h"
#include "program/chance.h"
#include "program/plan_statistics.h"

namespace {

void 热图重算(benchmark::State& 状态) {
    const k3::版本信息 版本 = k3::本版版本信息();
    const k3::类_玩法模式表 模式表;
    k3::类_计划引擎 原引擎(模式表);
    k3::载入计划(版本.默认计划, 版本.玩法列表, 原引擎);
    const k3::开奖历史 历史 = k3::合成开奖历史(static_cast<int>(状态.range(0)));
    for (auto _ : 状态) {
        const auto 数据 = k3::计算热图(模式表, 版本, 原引擎, 历史);
        benchmark::DoNotOptimize(数据.格.data());
    }
}
BENCHMARK(热图重算)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

// An archive range as the window's thread recomputes it: the draws oldest first, the play-name
// patterns compiled for the thread.
void 区间重算(benchmark::State& 状态) {
    const k3::版本信息 版本 = k3::本版版本信息();
    const k3::类_玩法模式表 原模式表;
    k3::类_计划引擎 原引擎(原模式表);
    k3::载入计划(版本.默认计划, 版本.玩法列表, 原引擎);
    const auto 期数表 = k3::取计划期数(原引擎);
    const k3::开奖历史 历史 = k3::合成开奖历史(static_cast<int>(状态.range(0)));
    const std::vector<k3::开奖记录> 旧者在前(历史.rbegin(), 历史.rend());
    for (auto _ : 状态) {
        const k3::类_玩法模式表 模式表;
        const auto 数据 = k3::计算热图(模式表, 版本, 期数表, 旧者在前);
        benchmark::DoNotOptimize(数据.格.data());
    }
}
BENCHMARK(区间重算)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each play's chance, worked out once when the window first fills.
void 命中机会(benchmark::State& 状态) {
    const k3::版本信息 版本 = k3::本版版本信息();
    const k3::类_玩法模式表 模式表;
    k3::类_计划引擎 引擎(模式表);
    k3::载入计划(版本.默认计划, 版本.玩法列表, 引擎);
    for (auto _ : 状态) {
        for (const auto& 计划 : 引擎.计划表()) {
            const k3::类_命中机会 机会(*计划.预测器);
            benchmark::DoNotOptimize(机会.期望命中率(3));
        }
    }
}
BENCHMARK(命中机会)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
