// When a refresh of the plan display becomes a broadcast: a new draw and switching sending on
// broadcast at once; quick successive refreshes of other kinds become one, of the final text.
#pragma once

#include "platform/timer.h"

#include <functional>
#include <string>

namespace k3 {

// Refreshes closer together than this make one broadcast, sent this long after the last.
inline constexpr int 群发合并毫秒 = 2000;

class 类_群发节拍 {
public:
    // `发送` broadcasts the plan text as it is when it runs.
    类_群发节拍(类_计时器& 计时器, std::function<void()> 发送);
    ~类_群发节拍();
    类_群发节拍(const 类_群发节拍&) = delete;
    类_群发节拍& operator=(const 类_群发节拍&) = delete;

    // Refreshes that bring no new draw send nothing.
    void 置只在开奖后(bool 只在开奖后) { 只在开奖后_ = 只在开奖后; }
    bool 只在开奖后() const { return 只在开奖后_; }

    // The plan display was refreshed while the newest draw was `最新期`: a draw not seen before
    // broadcasts at once, anything else once the refreshes pause.
    void 显示已刷新(const std::string& 最新期);
    // Sending was switched on while the newest draw was `最新期`: one broadcast at once.
    void 已开启(const std::string& 最新期);
    // Sending was switched off, or the window went: nothing waits any more.
    void 已停止();
    bool 有待发() const { return 待发_ != 0; }

private:
    void 立即发送();

    类_计时器& 计时器_;
    std::function<void()> 发送_;
    bool 只在开奖后_ = false;
    std::string 上次所见期_;
    类_计时器::编号 待发_ = 0;
};

} // namespace k3
