// The draw clock's countdown text and its poll for new draws.
#include "app/draw_clock.h"

#include <vector>

#include "text/numbers.h"
#include "text/utf8.h"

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

std::string 类_开奖时钟::取剩余时间文本() {
    const std::int64_t 差 = 下期开奖秒_ - 时钟_.当前UTC秒();
    // Truncated to 32 bits as the countdown's field is; a gap that large never occurs in practice.
    return 格式化剩余时间(static_cast<std::int32_t>(差));
}

bool 类_开奖时钟::取最新开奖(开奖状态& 目标) {
    std::vector<std::string> 列表;
    if (!数据源_.取最新开奖数据(列表) || 列表.size() != 8) {
        return false;
    }
    目标.最新开奖.期号前缀 = 列表[0];
    目标.最新开奖.期号 = 列表[1];
    目标.最新开奖.开奖时间 = 列表[2];
    目标.最新开奖.开奖号 = 列表[3];
    目标.最新开奖.序号 = 到整数(列表[4]);
    目标.下期开奖.期号前缀 = 列表[5];
    目标.下期开奖.期号 = 列表[6];
    目标.下期开奖.开奖时间 = 列表[7];
    return true;
}

bool 类_开奖时钟::检查新开奖(开奖状态& 目标) {
    if (轮询_.正在轮询) {
        return false;
    }
    const std::int64_t 现在 = 时钟_.当前UTC秒();
    if (现在 - (轮询_.上次尝试秒 + 轮询间隔秒) < 0) {
        return false;
    }
    if (现在 < 下期开奖秒_) {
        return false;
    }
    轮询_.上次尝试秒 = 现在;
    轮询_.正在轮询 = true;
    if (末尾字符(数据源_.取最新期号(), 3) == 状态_.最新开奖.期号) {
        轮询_.正在轮询 = false;
        return false;
    }
    if (!取最新开奖(目标)) {
        轮询_.正在轮询 = false;
        return false;
    }
    轮询_.正在轮询 = false;
    轮询_.上次尝试秒 = 时钟_.当前UTC秒();
    if (目标.最新开奖.期号 == 状态_.最新开奖.期号) {
        return false;
    }
    状态_ = 目标;
    下期开奖秒_ = 时钟_.本地时间到UTC秒(状态_.下期开奖.开奖时间);
    return true;
}

} // namespace k3
