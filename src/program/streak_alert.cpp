// Which plays reached the streak the user watches for, and what the alert says of them.
#include "program/streak_alert.h"

#include "program/notice_settings.h"
#include "text/numbers.h"

namespace k3 {

std::string 连挂提醒文本(const std::string& 计划员, const std::vector<连挂项>& 连挂表,
                         const 开奖记录& 记录) {
    std::string 文本;
    for (const 连挂项& 项 : 连挂表) {
        文本 += 计划员 + " · " + 项.玩法 + " 已连挂 " + 整数到文本(项.连挂) + " 期\n";
    }
    return 文本 + 开奖行文本(记录) + "\n";
}

void 类_连挂提醒::新开奖(const 开奖记录& 记录, const std::vector<玩法判定>& 判定表) {
    if (读开奖提示音(配置_, 位置_)) {
        提示音_.播放新消息音();
    }
    const int 门限 = 读连挂提醒(配置_, 位置_);
    if (门限 == 0) {
        return;
    }
    std::vector<连挂项> 达到;
    for (const 玩法判定& 项 : 判定表) {
        if (项.判定 != 开奖判定::挂) {
            continue; // only a cycle closed unhit lengthens the streak
        }
        const int 序 = 引擎_.查找计划(项.玩法);
        if (序 <= 0) {
            continue;
        }
        const int 连挂 = 引擎_.计划表()[static_cast<std::size_t>(序 - 1)].战绩.当前连挂();
        // Told once, when the streak gets there; a longer one goes on silently.
        if (连挂 == 门限) {
            达到.push_back({项.玩法, 连挂});
        }
    }
    if (达到.empty() || !托盘_.可用()) {
        return;
    }
    最后提醒_ = 连挂提醒文本(引擎_.计划员(), 达到, 记录);
    托盘_.通知("连挂提醒", 最后提醒_);
}

} // namespace k3
