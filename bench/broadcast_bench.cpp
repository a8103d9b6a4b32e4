// On a private Xvfb: one refresh of the chat-window list (enumerate, filter, clean, sync) with
// 300 top-level windows, 20 of them chat windows; and what one delivery costs beyond its waits.
#include "broadcast/chat_window.h"
#include "broadcast/chat_window_list.h"
#include "platform/qt/qt_timer.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_windows.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/x11/x11_session.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <xcb/xcb.h>

using namespace k3;

namespace {

// Creates and maps the windows on one connection that stays open for the whole run.
xcb_connection_t* 开窗口(int 总数, int 聊天窗口数) {
    xcb_connection_t* 连接 = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(连接)) {
        return nullptr;
    }
    const xcb_screen_t* 屏 = xcb_setup_roots_iterator(xcb_get_setup(连接)).data;
    const auto 原子 = [&](const char* 名) {
        xcb_intern_atom_reply_t* 回复 = xcb_intern_atom_reply(
            连接, xcb_intern_atom(连接, 0, static_cast<std::uint16_t>(std::strlen(名)), 名),
            nullptr);
        const xcb_atom_t 值 = 回复->atom;
        std::free(回复);
        return 值;
    };
    const xcb_atom_t 窗口名 = 原子("_NET_WM_NAME"), utf8 = 原子("UTF8_STRING");
    for (int i = 0; i < 总数; ++i) {
        const xcb_window_t 窗口 = xcb_generate_id(连接);
        xcb_create_window(连接, XCB_COPY_FROM_PARENT, 窗口, 屏->root, i % 40, i % 30, 20, 20, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, 屏->root_visual, 0, nullptr);
        // WM_CLASS is "instance\0class\0".
        const std::string 类名 = i >= 聊天窗口数 ? std::string("app\0OtherApp\0", 13)
                                 : i % 2         ? std::string("qq\0TXGuiFoundation\0", 19)
                                                 : std::string("wx\0ChatWnd\0", 11);
        xcb_change_property(连接, XCB_PROP_MODE_REPLACE, 窗口, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                            8, static_cast<std::uint32_t>(类名.size()), 类名.data());
        const std::string 标题 = "彩票交流群 第" + std::to_string(i) + "号";
        xcb_change_property(连接, XCB_PROP_MODE_REPLACE, 窗口, 窗口名, utf8, 8,
                            static_cast<std::uint32_t>(标题.size()), 标题.data());
        xcb_map_window(连接, 窗口);
    }
    // A round trip: every window exists before the first refresh.
    std::free(xcb_get_input_focus_reply(连接, xcb_get_input_focus(连接), nullptr));
    return 连接;
}

void 刷新窗口列表(benchmark::State& 状态) {
    类_X11桌面窗口 桌面窗口;
    测试::类_假桌面 其余;
    类_聊天窗口列表 列表({桌面窗口, 其余, 其余, 其余});
    测试::类_假列表框 列表框;
    列表.绑定列表框(&列表框);
    for (auto _ : 状态) {
        列表.刷新窗口列表();
    }
    状态.counters["chat windows"] = static_cast<double>(列表框.项.size());
}
BENCHMARK(刷新窗口列表)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// A clipboard in memory whose text is fetched as soon as it is put, as no program would fetch it
// here.
struct 即取剪贴板 final : 类_剪贴板 {
    std::optional<std::string> 取文本() override { return std::nullopt; }
    void 置文本(const std::string&) override {}
    std::optional<剪贴板内容> 取全部() override { return 剪贴板内容{}; }
    bool 置全部(const 剪贴板内容&) override { return true; }
    bool 置待取文本(const std::string&, std::function<void()> 取走后) override {
        QTimer::singleShot(0, std::move(取走后));
        return true;
    }
    bool 归本程序() override { return true; }
};

// One two-segment delivery into a real window with real focus checks and XTest keys, its steps
// on the Qt event loop's timers.
void 一次投递(benchmark::State& 状态) {
    类_X11桌面窗口 桌面窗口;
    类_X11键盘 键盘;
    类_Qt计时器 计时器;
    即取剪贴板 剪贴板;
    窗口标识 目标 = 0;
    for (const 顶层窗口& 窗口 : 桌面窗口.枚举顶层窗口()) {
        if (窗口.类名 == "TXGuiFoundation") {
            目标 = 窗口.句柄;
        }
    }
    类_聊天窗口 聊天窗口({桌面窗口, 键盘, 剪贴板, 计时器});
    聊天窗口.置句柄(目标);
    constexpr double 等待毫秒 = 500 + 2 * 310;
    double 总毫秒 = 0;
    for (auto _ : 状态) {
        const auto 起 = std::chrono::steady_clock::now();
        std::optional<投递结果> 结果;
        聊天窗口.发送文本("计划一|*|计划二", [&](const 投递终点& 终点) { 结果 = 终点.结果; });
        QElapsedTimer 已过;
        已过.start();
        while (!结果 && 已过.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        if (结果 != 投递结果::已发送) {
            状态.SkipWithError("the window did not take the keyboard");
            break;
        }
        总毫秒 += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - 起)
                      .count();
    }
    状态.counters["ms beyond the waits"] =
        总毫秒 / static_cast<double>(状态.iterations()) - 等待毫秒;
}
BENCHMARK(一次投递)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QCoreApplication 应用(argc, argv);
    测试::类_私有X服务器 服务器;
    if (!服务器.启动()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    xcb_connection_t* 连接 = 开窗口(300, 20);
    if (连接 == nullptr) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xcb_disconnect(连接);
    return 0;
}
