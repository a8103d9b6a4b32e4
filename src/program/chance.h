// The chance model of the statistics: how often a play's cycle would hit if the draws were fair
// and independent, so that a hit rate can be read against it.
#pragma once

#include <array>

#include "engine/predictors.h"

namespace k3 {

// How many of the 216 equally likely draws (each position 1 … 6) hit `预测`, judged by the
// predictor's own rule, the one the plans are judged by.
int 命中开奖数(const 类_预测接口& 预测器, const 预测项& 预测);

// The chance that a cycle of `期数` draws hits at least once when each draw hits with `单期`:
// 1 − (1 − 单期)^期数.
double 周期命中概率(double 单期, int 期数);

// A play's chance, worked out once for its predictor from its own predictions: for most plays
// every prediction hits the same share of the 216 draws; where it does not (a 独胆定2码 whose two
// numbers coincide hits fewer), the chance is the mean over 样本数 of its predictions, drawn
// from consecutive seeds as the plans draw theirs.
class 类_命中机会 {
public:
    explicit 类_命中机会(const 类_预测接口& 预测器, int 样本数 = 256);

    // The mean share of the 216 draws a prediction hits.
    double 单期命中率() const;
    // The mean of 1 − (1 − p)^期数 over the predictions.
    double 期望命中率(int 期数) const;

private:
    std::array<int, 217> 份数_{}; // how many predictions hit this many of the 216 draws
    int 样本数_ = 0;
};

} // namespace k3
