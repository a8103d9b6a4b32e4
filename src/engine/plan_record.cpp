// Counting a plan's closed cycles and writing its hit rate.
#include "engine/plan_record.h"

#include <algorithm>

namespace k3 {

void 类_计划战绩::清空() {
    中_ = 0;
    周期_ = 0;
    // The sequence keeps its room: a recomputation fills it again at once.
    结果_.clear();
}

int 类_计划战绩::当前连挂() const {
    int 连挂 = 0;
    while (连挂 < 周期_ && !中于(周期_ - 1 - 连挂)) {
        ++连挂;
    }
    return 连挂;
}

int 类_计划战绩::最长连续(周期结果 结果) const {
    const bool 中 = 结果 == 周期结果::中;
    int 最长 = 0;
    int 连续 = 0;
    for (int 序 = 0; 序 < 周期_; ++序) {
        连续 = 中于(序) == 中 ? 连续 + 1 : 0;
        最长 = std::max(最长, 连续);
    }
    return 最长;
}

std::vector<周期结果> 类_计划战绩::结果序列() const {
    std::vector<周期结果> 序列;
    序列.reserve(static_cast<std::size_t>(周期_));
    for (int 序 = 0; 序 < 周期_; ++序) {
        序列.push_back(中于(序) ? 周期结果::中 : 周期结果::挂);
    }
    return 序列;
}

std::string 命中率文本(const 类_计划战绩& 战绩) {
    const std::int64_t 周期 = 战绩.周期();
    if (周期 == 0) {
        return "-";
    }
    // Tenths of a percent, rounded half up in whole numbers, where a double would turn 12.25
    // into 12.2 now and then.
    const std::int64_t 千分 = (std::int64_t{战绩.中()} * 2000 + 周期) / (2 * 周期);
    return std::to_string(千分 / 10) + "." + std::to_string(千分 % 10) + "%";
}

} // namespace k3
