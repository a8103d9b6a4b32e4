// What filling the statistics window's heat map costs: every planner's sixteen plans recomputed
// over the history on an engine of their own, as the window does it on the GUI thread.
#include <benchmark/benchmark.h>

#include "program/plan_statistics.h"
#include "bench/synthetic_history.h"
#include "engine/plan_loader.h"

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

} // namespace

BENCHMARK_MAIN();
