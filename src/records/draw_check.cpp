// The checks a draw passes before it counts.
#include "records/draw_check.h"

#include <algorithm>
#include <limits>

namespace k3 {

namespace {

bool 全是数字(std::string_view 文本) {
    return !文本.empty() &&
           std::all_of(文本.begin(), 文本.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Negative, zero or positive as `a` comes before, with or after `b`.
int 比较期次文本(std::string_view a, std::string_view b) {
    if (全是数字(a) && 全是数字(b)) {
        a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
        b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
        if (a.size() != b.size()) {
            return a.size() < b.size() ? -1 : 1;
        }
    }
    return a.compare(b);
}

} // namespace

bool 开奖号有效(std::string_view 开奖号) {
    if (开奖号.size() != 5 || 开奖号[1] != ',' || 开奖号[3] != ',') {
        return false;
    }
    for (const std::size_t i : {0u, 2u, 4u}) {
        if (开奖号[i] < '1' || 开奖号[i] > '6') {
            return false;
        }
    }
    return true;
}

bool 开奖记录有效(const 开奖记录& 记录) {
    return !记录.期号.empty() && 开奖号有效(记录.开奖号) && 记录.序号 >= 0 &&
           记录.序号 < std::numeric_limits<std::int32_t>::max();
}

bool 期次较早(const 开奖记录& 新, const 开奖记录& 旧) {
    const int 前缀 = 比较期次文本(新.期号前缀, 旧.期号前缀);
    if (前缀 != 0) {
        return 前缀 < 0;
    }
    return 比较期次文本(新.期号, 旧.期号) < 0;
}

开奖历史 开奖表到有效历史(const 开奖表& 表, int 数目) {
    const std::size_t 个数 = static_cast<std::size_t>(数目 > 0 ? 数目 : 0);
    const auto 行数 =
        static_cast<int>(std::min<std::size_t>(表.size(), std::numeric_limits<int>::max()));
    开奖历史 有效;
    for (开奖记录& 记录 : 开奖表到历史(表, 行数)) {
        if (有效.size() == 个数) {
            break;
        }
        if (开奖记录有效(记录)) {
            有效.push_back(std::move(记录));
        }
    }
    有效.resize(个数);
    return 有效;
}

} // namespace k3
