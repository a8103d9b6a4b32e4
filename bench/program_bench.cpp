// What a planner click costs in the program: every plan rebuilt over the history and the plan
// box filled, with a real (offscreen) edit box as the display.
#include <QApplication>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include "program/plan_board.h"
#include "bench/synthetic_history.h"
#include "engine/plan_loader.h"

namespace {

void 切换计划员(benchmark::State& 状态) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int 参数个数 = 1;
    static char 名[] = "program_bench";
    static char* 参数[] = {名, nullptr};
    static QApplication 应用(参数个数, 参数); // one per process, kept for every run
    QPlainTextEdit 计划框;

    const k3::版本信息 版本 = k3::本版版本信息();
    const k3::类_玩法模式表 模式表;
    k3::类_计划引擎 引擎(模式表);
    k3::载入计划(版本.默认计划, 版本.玩法列表, 引擎);
    const k3::开奖历史 历史 = k3::合成开奖历史(static_cast<int>(状态.range(0)));
    k3::类_计划板 计划板(引擎, 历史);
    计划板.置显示目标([&](const std::string& 文本) {
        计划框.setPlainText(QString::fromStdString(文本));
        计划框.moveCursor(QTextCursor::End);
    });
    // The first N plays switched on; all 16 make the largest plan box a user can ask for.
    const auto 玩法数 = static_cast<std::size_t>(状态.range(1));
    for (std::size_t i = 0; i < 玩法数 && i < 引擎.计划表().size(); ++i) {
        计划板.切换玩法(引擎.计划表()[i].计划名, true);
    }
    const char* const 计划员[] = {"红马计划", "九天计划"};
    int 次 = 0;
    for (auto _ : 状态) {
        计划板.切换计划员(计划员[次++ % 2]);
    }
}
BENCHMARK(切换计划员)
    ->ArgNames({"draws", "plays"})
    ->Args({50, 3})
    ->Args({50, 16})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
