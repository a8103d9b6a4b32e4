// The draw-data source of the program: the service client with its settings and HTTP.
#pragma once

#include <memory>
#include <string>

#include "platform/http.h"
#include "service/draw_source.h"

namespace k3 {

// Reads the service settings (beside the executable, overridden by the environment) and makes
// the client over `HTTP`, which it keeps; std::nullptr with a message in `错误` when the settings
// cannot be read.
std::unique_ptr<类_开奖数据源> 新建服务数据源(std::unique_ptr<HTTP平台> HTTP, std::string& 错误);

} // namespace k3
