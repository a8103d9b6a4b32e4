// Counting a prediction's hits over the 216 draws.
#include "program/chance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace k3 {

namespace {

// The 216 draws as the plans judge them, their texts views into one static text.
const std::vector<开奖号码>& 全部开奖() {
    static const std::string_view 数字 = "0123456";
    static const std::vector<开奖号码> 表 = [] {
        std::vector<开奖号码> 开奖;
        开奖.reserve(216);
        for (std::size_t i = 0; i < 216; ++i) {
            开奖.emplace_back(开奖号列表{数字.substr(i / 36 + 1, 1), 数字.substr(i / 6 % 6 + 1, 1),
                                         数字.substr(i % 6 + 1, 1)});
        }
        return 开奖;
    }();
    return 表;
}

} // namespace

int 命中开奖数(const 类_预测接口& 预测器, const 预测项& 预测) {
    int 数 = 0;
    for (const 开奖号码& 开奖 : 全部开奖()) {
        数 += 预测器.验证(开奖, 预测) ? 1 : 0;
    }
    return 数;
}

double 周期命中概率(double 单期, int 期数) {
    return 1.0 - std::pow(1.0 - 单期, std::max(期数, 0));
}

类_命中机会::类_命中机会(const 类_预测接口& 预测器, int 样本数) : 样本数_(std::max(样本数, 1)) {
    for (int 种子 = 0; 种子 < 样本数_; ++种子) {
        ++份数_[static_cast<std::size_t>(
            命中开奖数(预测器, 预测器.下期预测(static_cast<std::uint32_t>(种子))))];
    }
}

double 类_命中机会::单期命中率() const {
    double 和 = 0;
    for (std::size_t 数 = 0; 数 < 份数_.size(); ++数) {
        和 += static_cast<double>(份数_[数]) * static_cast<double>(数) / 216.0;
    }
    return 和 / 样本数_;
}

double 类_命中机会::期望命中率(int 期数) const {
    double 和 = 0;
    for (std::size_t 数 = 0; 数 < 份数_.size(); ++数) {
        if (份数_[数] > 0) {
            和 += 份数_[数] * 周期命中概率(static_cast<double>(数) / 216.0, 期数);
        }
    }
    return 和 / 样本数_;
}

} // namespace k3
