// Each play's record for the window, and every planner's over the same history.
#include "program/plan_statistics.h"

#include "engine/plan_loader.h"

namespace k3 {

std::vector<玩法战绩> 取全部战绩(const 类_计划引擎& 引擎) {
    std::vector<玩法战绩> 表;
    表.reserve(引擎.计划表().size());
    for (const auto& 计划 : 引擎.计划表()) {
        表.push_back({计划.计划名, 计划.战绩});
    }
    return 表;
}

std::vector<std::string> 拆计划员列表(std::string_view 列表) {
    std::vector<std::string> 名表;
    std::string 名;
    for (const char c : 列表) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
            if (!名.empty()) {
                名表.push_back(std::move(名));
                名.clear();
            }
        } else {
            名 += c;
        }
    }
    if (!名.empty()) {
        名表.push_back(std::move(名));
    }
    return 名表;
}

namespace {

// Every planner over the draws from `首` to `尾`, oldest first.
template <class 迭代器>
热图数据 各计划员重算(const 类_玩法模式表& 模式表, const 版本信息& 版本,
                      const std::vector<std::pair<std::string, int>>& 期数表, 迭代器 首, 迭代器 尾,
                      const std::atomic<bool>* 停) {
    热图数据 数据;
    数据.计划员 = 拆计划员列表(版本.计划员列表);
    // One engine serves every planner: switching planners empties the cycles and the records, as
    // the plan box does it, and its plans are loaded once.
    类_计划引擎 引擎(模式表);
    载入计划(版本.默认计划, 版本.玩法列表, 引擎);
    for (const auto& 计划 : 引擎.计划表()) {
        数据.玩法.push_back(计划.计划名);
    }
    for (const auto& [计划名, 期数] : 期数表) {
        引擎.置计划期数(期数, 计划名, false);
    }
    数据.格.reserve(数据.计划员.size() * 数据.玩法.size());
    for (const std::string& 计划员 : 数据.计划员) {
        引擎.清空周期();
        引擎.选择计划员(计划员);
        for (auto 记录 = 首; 记录 != 尾; ++记录) {
            引擎.录入开奖(记录->期号, 记录->开奖号, 记录->序号);
        }
        if (停 != nullptr && *停) {
            break;
        }
        for (const auto& 计划 : 引擎.计划表()) {
            数据.格.push_back(计划.战绩);
        }
    }
    return 数据;
}

} // namespace

std::vector<std::pair<std::string, int>> 取计划期数(const 类_计划引擎& 引擎) {
    std::vector<std::pair<std::string, int>> 表;
    for (const auto& 计划 : 引擎.计划表()) {
        表.emplace_back(计划.计划名, 计划.期数);
    }
    return 表;
}

热图数据 计算热图(const 类_玩法模式表& 模式表, const 版本信息& 版本, const 类_计划引擎& 原引擎,
                  const 开奖历史& 历史) {
    return 各计划员重算(模式表, 版本, 取计划期数(原引擎), 历史.rbegin(), 历史.rend(), nullptr);
}

热图数据 计算热图(const 类_玩法模式表& 模式表, const 版本信息& 版本,
                  const std::vector<std::pair<std::string, int>>& 期数表,
                  const std::vector<开奖记录>& 旧者在前, const std::atomic<bool>* 停) {
    return 各计划员重算(模式表, 版本, 期数表, 旧者在前.begin(), 旧者在前.end(), 停);
}

double 命中比例(const 类_计划战绩& 战绩) {
    return 战绩.周期() == 0 ? -1.0 : static_cast<double>(战绩.中()) / 战绩.周期();
}

} // namespace k3
