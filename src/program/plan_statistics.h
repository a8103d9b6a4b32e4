// The figures the statistics window shows: each play's record, and a record for every planner.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/plan_engine.h"
#include "records/records.h"

namespace k3 {

struct 玩法战绩 {
    std::string 玩法;
    类_计划战绩 战绩;
};

// The engine's plans' records as they stand, in the engine's order of plans.
std::vector<玩法战绩> 取全部战绩(const 类_计划引擎& 引擎);

// One record per planner and play, planners in rows.
struct 热图数据 {
    std::vector<std::string> 计划员;
    std::vector<std::string> 玩法;
    std::vector<类_计划战绩> 格; // row by row: 格[行 * 玩法.size() + 列]

    const 类_计划战绩& 取(std::size_t 行, std::size_t 列) const {
        return 格[行 * 玩法.size() + 列];
    }
};

// The names of a planner list, separated by blanks or line ends.
std::vector<std::string> 拆计划员列表(std::string_view 列表);

// Every planner recomputed over the history on an engine of its own, loaded with the edition's
// plans and each plan's period count taken from `原引擎`, which is left untouched.
热图数据 计算热图(const 类_玩法模式表& 模式表, const 版本信息& 版本, const 类_计划引擎& 原引擎,
                  const 开奖历史& 历史);

// Each plan's period count, by plan name, as an engine has them.
std::vector<std::pair<std::string, int>> 取计划期数(const 类_计划引擎& 引擎);

// The same over draws given oldest first, with the period counts given, for a thread of its own:
// nothing shared with the program's engine. It gives up, with what it has, once `停` is set.
热图数据 计算热图(const 类_玩法模式表& 模式表, const 版本信息& 版本,
                  const std::vector<std::pair<std::string, int>>& 期数表,
                  const std::vector<开奖记录>& 旧者在前, const std::atomic<bool>* 停 = nullptr);

// The hit rate as a fraction from 0 to 1; below 0 when no cycle closed.
double 命中比例(const 类_计划战绩& 战绩);

} // namespace k3
