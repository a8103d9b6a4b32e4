// What the draw archive costs on its thread, in a real file: storing one new draw into an archive
// of 0 or 100,000 draws, opening and checking such an archive, and reading all of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "archive/draw_archive.h"
#include "bench/synthetic_history.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder holding an archive of `期数` draws, removed when the benchmark ends.
struct 档案文件 {
    explicit 档案文件(int 期数) {
        目录 = fs::temp_directory_path() /
               ("k3_archive_bench_" + std::to_string(::getpid()) + "_" + std::to_string(期数));
        fs::remove_all(目录);
        fs::create_directories(目录);
        路径 = (目录 / "archive.db").string();
        k3::类_开奖档案 档案;
        档案.打开(路径, 0);
        std::string 消息;
        const k3::开奖历史 历史 = k3::合成开奖历史(期数);
        档案.存入({历史.rbegin(), 历史.rend()}, 0, 消息);
    }
    ~档案文件() { fs::remove_all(目录); }
    fs::path 目录;
    std::string 路径;
};

// One draw the archive does not hold yet, as the archive thread stores each accepted draw: a
// transaction of its own, committed to the WAL journal.
void 存入一期(benchmark::State& 状态) {
    档案文件 文件(static_cast<int>(状态.range(0)));
    k3::类_开奖档案 档案;
    档案.打开(文件.路径, 0);
    std::string 消息;
    int 序 = 0;
    for (auto _ : 状态) {
        const std::string 期号 = std::to_string(++序);
        档案.存入({{"N", 期号, "2027-01-04 08:50:00", "1,2,3", 序}}, 0, 消息);
    }
}
BENCHMARK(存入一期)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Opening an archive at start: WAL mode, the quick check, the table's check, the statements.
void 打开档案(benchmark::State& 状态) {
    档案文件 文件(static_cast<int>(状态.range(0)));
    for (auto _ : 状态) {
        k3::类_开奖档案 档案;
        benchmark::DoNotOptimize(档案.打开(文件.路径, 0).可用);
    }
}
BENCHMARK(打开档案)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every draw, oldest first, as the statistics window's whole-archive range asks for it.
void 读取全部(benchmark::State& 状态) {
    档案文件 文件(static_cast<int>(状态.range(0)));
    k3::类_开奖档案 档案;
    档案.打开(文件.路径, 0);
    for (auto _ : 状态) {
        benchmark::DoNotOptimize(档案.读取最新(-1).size());
    }
}
BENCHMARK(读取全部)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
