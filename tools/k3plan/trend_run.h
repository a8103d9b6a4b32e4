// k3plan --trend and --omission over the draws of any source.
#pragma once

#include <string>
#include <vector>

#include "program/trend_table.h"
#include "records/records.h"
#include "tools/k3plan/history_file.h"

namespace k3 {

// A history (newest first, as the sources give it) as the trend tables take it: oldest first,
// its texts seen in place.
std::vector<走势开奖> 旧者在前(const std::vector<开奖行>& 历史);
std::vector<走势开奖> 旧者在前(const 开奖历史& 历史);

// The trend table, or with `遗漏` the omission table, over the counted draws of `开奖` (the
// newest `最近` of them when it is not negative).
std::string 运行走势(const std::vector<走势开奖>& 开奖, bool 遗漏, 表格格式 格式, long long 最近);

} // namespace k3
