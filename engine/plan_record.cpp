// Counting a plan's closed cycles and writing its hit rate.
#include "engine/plan_record.h"

#include <algorithm>

namespace k3 {

void 类_计划战绩::清空() {
    中_ = 0;
    // The sequence keeps its room: a recomputation fills it again at once.
    结果_.clear();
}

int 类_计划战绩::当前连挂() const {
    const auto 末个中 = std::find(结果_.rbegin(), 结果_.rend(), true);
    return static_cast<int>(末个中 - 结果_.rbegin());
}

int 类_计划战绩::最长连续(周期结果 结果) const {
    const bool 中 = 结果 == 周期结果::中;
    int 最长 = 0;
    int 连续 = 0;
    for (const bool r : 结果_) {
        连续 = r == 中 ? 连续 + 1 : 0;
        最长 = std::max(最长, 连续);
    }
    return 最长;
}

std::vector<周期结果> 类_计划战绩::结果序列() const {
    std::vector<周期结果> 序列;
    序列.reserve(结果_.size());
    for (const bool 中 : 结果_) {
        序列.push_back(中 ? 周期结果::中 : 周期结果::挂);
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
