// The draws k3plan --service works on, fetched from the draw-data service.
#pragma once

#include <optional>

#include "records/records.h"
#include "tools/k3plan/messages.h"

namespace k3 {

// The last 50 draws from the service, as the program fetches them at start, with the program's
// settings; nothing, with the client's error text on stderr, when that fails.
std::optional<开奖历史> 取服务历史(const 版本信息& 版本);

// Runs k3plan-service, the build of this tool that fetches in process, in this process's place
// with the same arguments; returns only when it cannot be started (status 1, said on stderr).
// The HTTP and TLS libraries thus load only for --service: reading a history file, the common
// and timed case, starts without them.
int 转交服务版(char** argv, const 类_k3plan提示& 提示);

} // namespace k3
