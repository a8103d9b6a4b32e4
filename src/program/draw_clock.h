// The draw clock: holds the latest accepted draw and the next draw time, and decides when to poll
// for new draws. The poll itself runs on the service thread; the clock only opens and closes it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "records/records.h"

namespace k3 {

class 类_开奖时钟 {
public:
    // `服务时区偏移秒`: the zone the service writes its draw times in, seconds east of UTC.
    类_开奖时钟(类_时钟& 时钟, std::int64_t 服务时区偏移秒)
        : 时钟_(时钟), 服务时区偏移秒_(服务时区偏移秒) {}
    std::int64_t 服务时区偏移秒() const { return 服务时区偏移秒_; }

    // True when a poll is to start now: none is in progress, the last attempt ended at least 6
    // seconds ago and the next draw time has passed. The poll is then in progress until 结束轮询.
    bool 开始轮询();
    // Ends the poll in progress; the 6-second spacing counts from here.
    void 结束轮询();
    // Takes a polled draw: false, changing nothing, when its issue is the one held, when it fails
    // the draw check or when it comes before the held one; otherwise it becomes the held draw and
    // the countdown goes to its next draw.
    bool 接受(const 开奖状态& 新);
    // Whether `新` is the draw right after the one held (its issue the one announced as next and
    // its serial one more); true while nothing is held.
    bool 紧接(const 开奖状态& 新) const;

    std::string 取剩余时间文本() const;
    // Minutes and seconds joined by a full-width colon, each at least two digits; empty when
    // negative.
    static std::string 格式化剩余时间(std::int32_t 秒);

    const 开奖状态& 状态() const { return 状态_; }
    std::int64_t 下期开奖秒() const { return 下期开奖秒_; }
    bool 正在轮询() const { return 正在轮询_; }
    std::int64_t 上次尝试秒() const { return 上次尝试秒_; }

private:
    类_时钟& 时钟_;
    std::int64_t 服务时区偏移秒_;
    开奖状态 状态_;
    std::int64_t 下期开奖秒_ = 0;
    bool 正在轮询_ = false;
    std::int64_t 上次尝试秒_ = 0;
};

} // namespace k3
