// Reading a window's range from the archive, or from the draws held.
#include "app/range_reader.h"

#include "app/archive_hookup.h"
#include "platform/clock.h"
#include "program/refresh_cycle.h"

namespace k3 {

void 读取范围开奖(const 开奖来源& 来源, const 开奖范围& 范围, QObject* 接收者,
                  std::function<void(开奖历史)> 完成) {
    const std::int64_t 现在 = 来源.时钟.当前UTC秒();
    const std::int64_t 偏移 = 来源.刷新周期.开奖时钟().服务时区偏移秒();
    // The range, time and offset are copied because the archive may answer after this function has
    // returned. The held history is read only when the lambda runs, so the fallback filters the
    // draws of that moment with the time taken here.
    const auto 所持 = [&周期 = 来源.刷新周期, 范围, 现在, 偏移] {
        return 范围内开奖(周期.历史(), 范围, 现在, 偏移);
    };
    类_档案接入* const 档案 = 来源.档案();
    if (!档案) {
        完成(所持());
        return;
    }
    auto 收到 = [所持, 完成 = std::move(完成)](开奖序列 序列) {
        完成(序列.empty() ? 所持() : std::move(序列));
    };
    if (范围.期数 > 0) {
        档案->读取最新(接收者, 范围.期数, std::move(收到));
    } else if (范围.按时间()) {
        档案->按时间读取(接收者, 范围起点文本(范围, 现在, 偏移), 范围终点文本, std::move(收到));
    } else {
        档案->读取最新(接收者, -1, std::move(收到));
    }
}

} // namespace k3
