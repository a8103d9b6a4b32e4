// The one writer of the main window's draw labels, history list, title and countdown timer.
#pragma once

#include <QPointer>
#include <string>
#include <string_view>

namespace k3 {

class MainWindow;

class 类_主窗口显示 {
public:
    void 绑定窗口(MainWindow* 窗口) { 窗口_ = 窗口; }

    void 置开奖时间(std::string_view 文本);
    // A row at the top of the history list.
    void 加入历史行(std::string_view 期号, std::string_view 开奖号);
    // The issue label, then the three number labels from characters 1, 3 and 5 of 开奖号.
    void 置当前开奖(std::string_view 标签文本, std::string_view 开奖号);
    void 置标题(std::string_view 文本);
    // 100 ms period when `停止` is false; stopped when true.
    void 置时钟(bool 停止);
    int 取公式期数() const;

private:
    MainWindow* 窗口_ = nullptr; // unbound by the window when it goes
};

} // namespace k3
