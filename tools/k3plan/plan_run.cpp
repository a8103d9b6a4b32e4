// The plan-box recomputation shared by the command-line tool and its tests.
#include "tools/k3plan/plan_run.h"

#include "engine/plan_loader.h"

namespace k3 {

std::string 运行计划(const 版本信息& 版本, const 开奖历史& 历史, const 计划运行参数& 参数) {
    const 类_玩法模式表 模式表;
    类_计划引擎 引擎(模式表);
    载入计划(版本.默认计划, 版本.玩法列表, 引擎);
    引擎.选择计划员(参数.计划员);
    引擎.清空周期();
    引擎.置计划期数(参数.期数, "", true);
    for (auto 记录 = 历史.rbegin(); 记录 != 历史.rend(); ++记录) {
        引擎.录入开奖(记录->期号, 记录->开奖号, 记录->序号);
    }
    std::string 文本;
    for (const auto& 玩法 : 参数.玩法) {
        文本 += 引擎.取计划文本(玩法) + "\r\n\r\n";
    }
    return 文本;
}

} // namespace k3
