// Speed of one full recomputation: empty the cycles, set periods, feed the history, render all
// plays; of the feeding alone, to tell the judging from the rendering; and of the records'
// counting within it.
#include <benchmark/benchmark.h>

#include "bench/synthetic_history.h"
#include "engine/plan_loader.h"
#include "text/split.h"

namespace {

// The edition's sixteen plans for the first planner, and a history of the benchmark's length.
struct 引擎夹具 {
    explicit 引擎夹具(const benchmark::State& state)
        : 历史(k3::合成开奖历史(static_cast<int>(state.range(0)))) {
        k3::载入计划(版本.默认计划, 版本.玩法列表, 引擎);
        引擎.选择计划员("红马计划");
    }

    void 重放() {
        引擎.清空周期();
        引擎.置计划期数(3, "", true);
        for (auto 记录 = 历史.rbegin(); 记录 != 历史.rend(); ++记录) {
            引擎.录入开奖(记录->期号, 记录->开奖号, 记录->序号);
        }
    }

    const k3::版本信息 版本 = k3::本版版本信息();
    const k3::开奖历史 历史;
    const k3::类_玩法模式表 模式表;
    k3::类_计划引擎 引擎{模式表};
};

void 全部重算(benchmark::State& state) {
    引擎夹具 夹具(state);
    const auto 玩法 = k3::分割文本(k3::替换文本(夹具.版本.玩法列表, "\r\n", " "), " ");
    for (auto _ : state) {
        夹具.重放();
        std::size_t 长度 = 0;
        for (const auto& 名 : 玩法) {
            长度 += 夹具.引擎.取计划文本(名).size() + 4;
        }
        benchmark::DoNotOptimize(长度);
    }
}
BENCHMARK(全部重算)->Arg(50)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void 只喂开奖(benchmark::State& state) {
    引擎夹具 夹具(state);
    for (auto _ : state) {
        夹具.重放();
        benchmark::DoNotOptimize(夹具.引擎.计划表().data());
    }
}
BENCHMARK(只喂开奖)->Arg(50)->Arg(20000)->Unit(benchmark::kMicrosecond);

// What the plans' records add to a recomputation: the same closed cycles, in the same order,
// counted into records emptied first, as feeding the history does it. Compare with 全部重算.
void 战绩计数(benchmark::State& state) {
    引擎夹具 夹具(state);
    夹具.重放();
    std::vector<std::vector<k3::周期结果>> 结果;
    for (const auto& 计划 : 夹具.引擎.计划表()) {
        结果.push_back(计划.战绩.结果序列());
    }
    std::vector<k3::类_计划战绩> 战绩(结果.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < 结果.size(); ++i) {
            战绩[i].清空();
            for (const k3::周期结果 r : 结果[i]) {
                战绩[i].记入(r == k3::周期结果::中);
            }
        }
        benchmark::DoNotOptimize(战绩.data());
    }
}
BENCHMARK(战绩计数)->Arg(50)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
