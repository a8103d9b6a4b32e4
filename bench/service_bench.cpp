// Service client speed: one whole call (key request and call) over loopback with keep-alive,
// and cutting and parsing a 50-row select_draw reply.
#include "service_process.h"

#include "service/api_call.h"
#include "service/draw_service.h"
#include "service/settings.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

// Starting the service and connecting happen once, outside the timed loop. Real time is measured
// because the call mostly waits on another process, which this thread's CPU time would not show.
void 一次完整调用(benchmark::State& 状态) {
    k3::服务进程 服务;
    std::string 错误;
    if (!服务.启动({"--now", "1781416800"}, 错误)) {
        状态.SkipWithError(错误.c_str());
        return;
    }
    k3::服务设置 设置;
    if (!k3::读服务设置(k3::程序目录() / k3::服务设置文件名, {}, 设置, 错误)) {
        状态.SkipWithError(错误.c_str());
        return;
    }
    auto 平台 = k3::新建系统HTTP平台();
    // The client is given a reference to the platform, which is declared first and so destroyed
    // after it.
    k3::类_开奖服务 客户端(std::make_shared<k3::JSON设施>(), *平台, 设置);
    if (!客户端.连接(服务.主地址(), 2001)) {
        状态.SkipWithError(客户端.取错误().c_str());
        return;
    }
    std::vector<std::string> 列表;
    for (auto _ : 状态) {
        if (!客户端.取最新开奖数据(列表)) {
            状态.SkipWithError("newestdraw failed");
            // SkipWithError only marks the run as failed; leaving the loop is up to the code.
            break;
        }
        benchmark::DoNotOptimize(列表);
    }
}
BENCHMARK(一次完整调用)->Unit(benchmark::kMillisecond)->UseRealTime();

// A raw select_draw reply of 50 rows, nested the way the service sends it.
std::string 五十行回复() {
    std::string 表;
    for (int i = 0; i < 50; ++i) {
        // Line breaks stand between rows only, so 50 rows hold 49 of them; issues run from 100 to
        // 149 and the last field from 31000 down to 30951.
        表 += (i == 0 ? "" : "\r\n") + std::string("20261214|+|") + std::to_string(100 + i) +
              "|+|2026-12-14 15:00:00|+|1,2,3|+|" + std::to_string(31000 - i);
    }
    nlohmann::ordered_json 内层 = {{"errcode", "0"}, {"msg", ""}, {"data", 表}};
    // The inner object goes in as dumped text, so its quotes are escaped and a reader has to parse
    // twice.
    nlohmann::ordered_json 外层 = {{"errcode", "0"}, {"msg", ""}, {"data", 内层.dump()}};
    return 外层.dump();
}

void 截取并解析五十行(benchmark::State& 状态) {
    const std::string 回复 = 五十行回复();
    for (auto _ : 状态) {
        // 截取数据 works on the string in place, so each pass needs a fresh copy, whose cost is part
        // of the measured time.
        std::string 文本 = 回复;
        k3::开奖表 表;
        const bool 成功 = k3::类_接口调用::截取数据(文本) && k3::类_开奖服务::解析开奖表(文本, 表);
        if (!成功 || 表.size() != 50) {
            状态.SkipWithError("the reply did not parse into 50 rows");
            break;
        }
        benchmark::DoNotOptimize(表);
    }
}
BENCHMARK(截取并解析五十行)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
