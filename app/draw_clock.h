// The draw clock: holds the latest accepted draw and the next draw time, and polls for new draws.
#pragma once

#include <cstdint>
#include <string>

#include "app/draw_source.h"
#include "platform/clock.h"
#include "records/records.h"

namespace k3 {

// State of the poll kept beside the clock: a guard against re-entry and the last attempt's time.
struct 轮询状态 {
    bool 正在轮询 = false;
    std::int64_t 上次尝试秒 = 0;
};

class 类_开奖时钟 {
public:
    类_开奖时钟(类_开奖数据源& 数据源, 类_时钟& 时钟, 轮询状态& 轮询)
        : 数据源_(数据源), 时钟_(时钟), 轮询_(轮询) {}

    // Polls at most every 6 seconds once the next draw time has passed; true when a draw with a
    // new issue was accepted into `目标`.
    bool 检查新开奖(开奖状态& 目标);
    std::string 取剩余时间文本();
    // Minutes and seconds joined by a full-width colon, each at least two digits; empty when
    // negative.
    static std::string 格式化剩余时间(std::int32_t 秒);
    // One newest-draw call filled into `目标`; false, with `目标` untouched, unless it gave
    // exactly eight fields.
    bool 取最新开奖(开奖状态& 目标);

    const 开奖状态& 状态() const { return 状态_; }
    std::int64_t 下期开奖秒() const { return 下期开奖秒_; }

private:
    类_开奖数据源& 数据源_;
    类_时钟& 时钟_;
    轮询状态& 轮询_;
    开奖状态 状态_;
    std::int64_t 下期开奖秒_ = 0;
};

} // namespace k3
