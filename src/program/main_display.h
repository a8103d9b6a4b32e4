// What the program tells the main window about draws: the labels of the draw area, the history
// list, the title and the countdown timer. The window implements it; tests record it.
#pragma once

#include <string_view>

namespace k3 {

class 类_主窗口显示 {
public:
    类_主窗口显示() = default;
    virtual ~类_主窗口显示() = default;
    类_主窗口显示(const 类_主窗口显示&) = delete;
    类_主窗口显示& operator=(const 类_主窗口显示&) = delete;

    virtual void 置开奖时间(std::string_view 文本) = 0;
    // A row at the top of the history list.
    virtual void 加入历史行(std::string_view 期号, std::string_view 开奖号) = 0;
    virtual void 清空历史() = 0;
    // The issue label, then the three number labels from characters 1, 3 and 5 of 开奖号.
    virtual void 置当前开奖(std::string_view 标签文本, std::string_view 开奖号) = 0;
    // The state of the connection under the draw; the empty text while the service answers.
    virtual void 置连接状态(std::string_view 文本) = 0;
    virtual void 置标题(std::string_view 文本) = 0;
    // 100 ms period when `停止` is false; stopped when true.
    virtual void 置时钟(bool 停止) = 0;
    virtual int 取公式期数() const = 0;
    // Keeps the period count in 配置.ini for the next start.
    virtual void 保存公式期数(int 期数) = 0;
};

} // namespace k3
