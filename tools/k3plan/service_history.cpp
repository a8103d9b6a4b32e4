// Fetching k3plan's draws from the service in process.
#include "tools/k3plan/service_history.h"

#include <memory>
#include <string>

#include "platform/console.h"
#include "service/draw_history.h"
#include "service/settings.h"
#include "text/numbers.h"

namespace k3 {

std::optional<开奖历史> 取服务历史(const 版本信息& 版本) {
    服务设置 设置;
    std::string 错误;
    if (!读服务设置(设置, 错误)) {
        写标准流(标准流::错误, "k3plan: " + 错误 + "\n");
        return std::nullopt;
    }
    auto 平台 = 新建系统HTTP平台();
    类_开奖服务 服务(std::make_shared<JSON设施>(), *平台, 设置);
    开奖历史 历史;
    if (!按设置连接(服务, 设置, 到整数(版本.软件编号)) || !取服务开奖历史(服务, 50, 历史)) {
        写标准流(标准流::错误, "k3plan: " + 服务.取错误() + "\n");
        return std::nullopt;
    }
    return 历史;
}

} // namespace k3
