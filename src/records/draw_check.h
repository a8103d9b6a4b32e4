// What a draw must be before it counts: shown, judged by the plans, kept or broadcast.
#pragma once

#include <string_view>

#include "records/draw_table.h"
#include "records/records.h"

namespace k3 {

// Three one-digit numbers 1 to 6 separated by commas, nothing else ("2,4,6").
bool 开奖号有效(std::string_view 开奖号);

// A draw that can have happened: an issue, valid numbers and a serial from 0 that leaves room for
// the next one (the serial's reading clamps at the 32-bit limit, so that limit itself is refused).
bool 开奖记录有效(const 开奖记录& 记录);

// Whether the draw `新` comes before `旧` by (期号前缀, 期号). Texts of digits compare by their
// value, whatever their length or leading zeros; any other text byte by byte.
bool 期次较早(const 开奖记录& 新, const 开奖记录& 旧);

// The history of `数目` records from a draw table, each row read as 开奖表到历史 reads it, the rows
// that fail 开奖记录有效 left out and the rest kept in their order.
开奖历史 开奖表到有效历史(const 开奖表& 表, int 数目);

} // namespace k3
