// The draw table as the service sends it, and the draw history made from it.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"

namespace k3 {

// Rows (newest first) of field texts; the service sends every row with the same number of fields.
using 开奖表 = std::vector<std::vector<std::string>>;

// `数目` records from a draw table: columns 1 to 4 are 期号前缀, 期号, 开奖时间, 开奖号 and
// the integer value of column 5 is 序号; records beyond the table's rows stay empty.
开奖历史 开奖表到历史(const 开奖表& 表, int 数目);

} // namespace k3
