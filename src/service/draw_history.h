// Start-up helpers over the service client: connect by the settings and build the draw history.
#pragma once

#include "records/draw_table.h"
#include "records/records.h"
#include "service/draw_service.h"

#include <cstdint>
#include <functional>

namespace k3 {

// 连接 with the primary initialisation address, then with the fallback one. On failure the
// client's 取错误 tells why.
bool 按设置连接(类_开奖服务& 服务, const 服务设置& 设置, std::int32_t 应用编号,
                const std::function<void()>& 处理等待事件 = {});

// 查询开奖 of `数目` draws made into a history of exactly `数目` records; false, and the history
// unchanged, when the call fails.
bool 取服务开奖历史(类_开奖服务& 服务, int 数目, 开奖历史& 历史);

} // namespace k3
