// A group receives one message per draw and per pause in the user's clicking, not one per click.
#include "broadcast/broadcast_schedule.h"

#include <utility>

namespace k3 {

类_群发节拍::类_群发节拍(类_计时器& 计时器, std::function<void()> 发送)
    : 计时器_(计时器), 发送_(std::move(发送)) {}

类_群发节拍::~类_群发节拍() {
    已停止();
}

void 类_群发节拍::显示已刷新(const std::string& 最新期) {
    const bool 新开奖 = 最新期 != 上次所见期_;
    上次所见期_ = 最新期;
    if (新开奖) {
        立即发送();
        return;
    }
    if (只在开奖后_) {
        return;
    }
    计时器_.取消(待发_);
    待发_ = 计时器_.安排(群发合并毫秒, [this] {
        待发_ = 0;
        发送_();
    });
}

void 类_群发节拍::已开启(const std::string& 最新期) {
    上次所见期_ = 最新期;
    立即发送();
}

void 类_群发节拍::已停止() {
    计时器_.取消(std::exchange(待发_, 0));
}

// What waited is in the text sent now.
void 类_群发节拍::立即发送() {
    已停止();
    发送_();
}

} // namespace k3
