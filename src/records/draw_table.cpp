// Turning a draw table into the draw history.
#include "records/draw_table.h"

#include "text/numbers.h"

namespace k3 {

开奖历史 开奖表到历史(const 开奖表& 表, int 数目) {
    开奖历史 历史(static_cast<std::size_t>(数目 > 0 ? 数目 : 0));
    for (std::size_t r = 0; r < 表.size() && r < 历史.size(); ++r) {
        const auto& 行 = 表[r];
        const auto 格 = [&行](std::size_t i) { return i < 行.size() ? 行[i] : std::string(); };
        开奖记录& 记录 = 历史[r];
        记录.期号前缀 = 格(0);
        记录.期号 = 格(1);
        记录.开奖时间 = 格(2);
        记录.开奖号 = 格(3);
        记录.序号 = 到整数(格(4));
    }
    return 历史;
}

} // namespace k3
