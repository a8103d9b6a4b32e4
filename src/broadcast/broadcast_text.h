// The broadcast text: the selected plans' texts, the optional draw line and the closing text.
#pragma once

#include "records/records.h"

#include <string>
#include <vector>

namespace k3 {

// Bytes a broadcast may take, counted in GBK, before it is cut into several messages.
inline constexpr long long 群发字节上限 = 4000;

// "第【prefix-issue】期 开奖号码【numbers】" and a line break, from the latest draw.
std::string 开奖行(const 开奖记录& 最新开奖);

// Each plan text followed by two line breaks, the closing text after the last one; once the
// text built so far is longer than the limit less the closing text, every further block but
// the last ends in the message marker. No plan gives the empty text.
std::string 组成群发文本(const std::vector<std::string>& 计划文本表, const std::string& 结束语);

} // namespace k3
