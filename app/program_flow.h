// The start-up sequence: the connection phase under the splash, then the initial fetch.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <string_view>

namespace k3 {

class 类_应用上下文;
class MainWindow;

class 类_程序流程 {
public:
    explicit 类_程序流程(类_应用上下文& 上下文) : 上下文_(上下文) {}

    void 绑定窗口(MainWindow* 窗口) { 窗口_ = 窗口; }

    // Connects (primary, then fallback address), checks the version and lays out the planner and
    // formula buttons. False when the program is to end.
    bool 启动(std::string_view 玩法列表, QPushButton* 计划员模板, QPushButton* 公式模板,
              QPlainTextEdit* 计划编辑框);
    // Loads the plans, fetches the newest draw and the last 50 draws and computes every plan.
    // False when the program is to end.
    bool 首次刷新();

private:
    void 布置计划员按钮(QPushButton* 模板);
    void 布置公式按钮(std::string_view 玩法列表, QPushButton* 模板);

    类_应用上下文& 上下文_;
    MainWindow* 窗口_ = nullptr; // unbound by the window when it goes
};

} // namespace k3
