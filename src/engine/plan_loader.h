// Loading plans into the engine from a plan-definition text and a list of display names.
#pragma once

#include <string_view>

#include "engine/plan_engine.h"
#include "engine/plan_parser.h"

namespace k3 {

// True when every play word became a plan; false when the text has no section or a word is not a
// play the engine accepts (the plans added before that word stay). `提示` shows the parser's
// format message.
bool 载入计划(std::string_view 计划文本, std::string_view 列表文本, 类_计划引擎& 引擎,
              消息回调 提示 = {});

} // namespace k3
