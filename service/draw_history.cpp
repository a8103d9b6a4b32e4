// Connecting by the settings and turning a draw table into the draw history.
#include "service/draw_history.h"

#include "service/settings.h"
#include "text/numbers.h"

namespace k3 {

bool 按设置连接(类_开奖服务& 服务, const 服务设置& 设置, std::int32_t 应用编号,
                const std::function<void()>& 处理等待事件) {
    return 服务.连接(设置.初始化地址, 应用编号, 处理等待事件) ||
           服务.连接(设置.备用初始化地址, 应用编号, 处理等待事件);
}

开奖历史 开奖表到历史(const 开奖表& 表, int 数目) {
    开奖历史 历史(static_cast<std::size_t>(数目 > 0 ? 数目 : 0));
    for (std::size_t r = 0; r < 表.size() && r < 历史.size(); ++r) {
        const auto& 行 = 表[r];
        const auto 格 = [&行](std::size_t i) { return i < 行.size() ? 行[i] : std::string(); };
        开奖记录& 记录 = 历史[r];
        记录.期号前缀 = 格(0);
        记录.期号 = 格(1);
        记录.开奖时间 = 格(2);
        记录.开奖号 = 格(3);
        记录.序号 = 到整数(格(4));
    }
    return 历史;
}

bool 取服务开奖历史(类_开奖服务& 服务, int 数目, 开奖历史& 历史) {
    开奖表 表;
    if (!服务.查询开奖(数目, 表)) {
        return false;
    }
    历史 = 开奖表到历史(表, 数目);
    return true;
}

} // namespace k3
