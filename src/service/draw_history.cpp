// Connecting by the settings and fetching the draw history.
#include "service/draw_history.h"

#include "records/draw_check.h"
#include "service/settings.h"

namespace k3 {

bool 按设置连接(类_开奖服务& 服务, const 服务设置& 设置, std::int32_t 应用编号,
                const std::function<void()>& 处理等待事件) {
    return 服务.连接(设置.初始化地址, 应用编号, 处理等待事件) ||
           服务.连接(设置.备用初始化地址, 应用编号, 处理等待事件);
}

bool 取服务开奖历史(类_开奖服务& 服务, int 数目, 开奖历史& 历史) {
    开奖表 表;
    if (!服务.查询开奖(数目, 表)) {
        return false;
    }
    历史 = 开奖表到有效历史(表, 数目);
    return true;
}

} // namespace k3
