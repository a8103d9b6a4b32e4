// The draw clock's countdown text and the rules of its poll for new draws.
#include "program/draw_clock.h"

#include "platform/system_clock.h"
#include "records/draw_check.h"
#include "text/numbers.h"

namespace k3 {

namespace {

constexpr std::int64_t 轮询间隔秒 = 6;

std::string 两位(std::int32_t 值) {
    std::string 文本 = 整数到文本(值);
    if (值 < 10) {
        文本.insert(文本.begin(), '0');
    }
    return 文本;
}

} // namespace

std::string 类_开奖时钟::格式化剩余时间(std::int32_t 秒) {
    if (秒 < 0) {
        return {};
    }
    return 两位(秒 / 60) + "：" + 两位(秒 % 60);
}

std::string 类_开奖时钟::取剩余时间文本() const {
    const std::int64_t 差 = 下期开奖秒_ - 时钟_.当前UTC秒();
    // Truncated to 32 bits as the countdown's field is; a gap that large never occurs in practice.
    return 格式化剩余时间(static_cast<std::int32_t>(差));
}

bool 类_开奖时钟::开始轮询() {
    if (正在轮询_) {
        return false;
    }
    const std::int64_t 现在 = 时钟_.当前UTC秒();
    if (现在 - (上次尝试秒_ + 轮询间隔秒) < 0 || 现在 < 下期开奖秒_) {
        return false;
    }
    上次尝试秒_ = 现在;
    正在轮询_ = true;
    return true;
}

void 类_开奖时钟::结束轮询() {
    正在轮询_ = false;
    上次尝试秒_ = 时钟_.当前UTC秒();
}

bool 类_开奖时钟::接受(const 开奖状态& 新) {
    if (新.最新开奖.期号 == 状态_.最新开奖.期号 || !开奖记录有效(新.最新开奖)) {
        return false;
    }
    if (!状态_.最新开奖.期号.empty() && 期次较早(新.最新开奖, 状态_.最新开奖)) {
        return false;
    }
    状态_ = 新;
    // The service's time in the service's zone: read in this machine's zone it would be hours
    // off wherever the two differ.
    下期开奖秒_ = 本地时间按偏移到UTC秒(状态_.下期开奖.开奖时间, 服务时区偏移秒_);
    return true;
}

bool 类_开奖时钟::紧接(const 开奖状态& 新) const {
    const 开奖状态& 旧 = 状态_;
    if (旧.最新开奖.期号.empty()) {
        return true;
    }
    return 新.最新开奖.期号前缀 == 旧.下期开奖.期号前缀 && 新.最新开奖.期号 == 旧.下期开奖.期号 &&
           std::int64_t{新.最新开奖.序号} == std::int64_t{旧.最新开奖.序号} + 1;
}

} // namespace k3
