// The plan-box recomputation shared by the command-line tool and its tests.
#include "tools/k3plan/plan_run.h"

#include "engine/plan_loader.h"
#include "program/plan_board.h"

namespace k3 {

namespace {

// The edition's plans recomputed over a history, newest first, by the program's own plan board.
class 重算结果 {
public:
    重算结果(const 版本信息& 版本, const 开奖历史& 历史, const 计划运行参数& 参数)
        : 计划板(引擎, 历史) {
        准备(版本, 参数);
        计划板.重放历史();
    }

    // Over draws whose texts are views of a history file: fed to the engine as they are, the
    // board rendering the plays that are on.
    重算结果(const 版本信息& 版本, const std::vector<开奖行>& 历史, const 计划运行参数& 参数) {
        准备(版本, 参数);
        for (auto 记录 = 历史.rbegin(); 记录 != 历史.rend(); ++记录) {
            引擎.录入开奖(记录->期号, 记录->开奖号, 记录->序号);
        }
    }

    // Over a history file's contents read in place; `错误行` as 倒序读开奖表 returns it.
    重算结果(const 版本信息& 版本, std::string_view 内容, const 计划运行参数& 参数, int& 错误行) {
        准备(版本, 参数);
        // The engine has already taken the draws below a wrong line when the number comes back, so
        // the object's texts are usable only when 错误行 is 0.
        错误行 = 倒序读开奖表(
            内容, [this](const 开奖行& 记录) { 引擎.录入开奖(记录.期号, 记录.开奖号, 记录.序号); });
    }

    std::string 计划文本() {
        计划板.刷新显示();
        return 计划板.当前文本();
    }

    std::string 统计文本(const 计划运行参数& 参数) const {
        类_表格文本 表(参数.格式);
        表.加行({"玩法", "周期", "中", "挂", "命中率", "当前连挂", "最大连挂", "最大连中"});
        for (const auto& 玩法 : 参数.玩法) {
            const 类_计划战绩& 战绩 = 引擎.取计划战绩(玩法);
            表.加格(玩法);
            for (const long long 数 : {战绩.周期(), 战绩.中(), 战绩.挂()}) {
                表.加格(数);
            }
            表.加格(命中率文本(战绩));
            for (const long long 数 : {战绩.当前连挂(), 战绩.最大连挂(), 战绩.最大连中()}) {
                表.加格(数);
            }
            表.结束行();
        }
        return std::move(表).取文本();
    }

private:
    void 准备(const 版本信息& 版本, const 计划运行参数& 参数) {
        载入计划(版本.默认计划, 版本.玩法列表, 引擎);
        引擎.选择计划员(参数.计划员);
        引擎.清空周期();
        引擎.置计划期数(参数.期数, "", true);
        计划板.置已选玩法(参数.玩法);
    }

    const 类_玩法模式表 模式表;
    类_计划引擎 引擎{模式表};
    const 开奖历史 无历史; // the board's, when the draws are fed to the engine directly
    类_计划板 计划板{引擎, 无历史};
};

} // namespace

std::string 运行计划(const 版本信息& 版本, const 开奖历史& 历史, const 计划运行参数& 参数) {
    return 重算结果(版本, 历史, 参数).计划文本();
}

std::string 运行计划(const 版本信息& 版本, const std::vector<开奖行>& 历史,
                     const 计划运行参数& 参数) {
    return 重算结果(版本, 历史, 参数).计划文本();
}

std::string 运行统计(const 版本信息& 版本, const 开奖历史& 历史, const 计划运行参数& 参数) {
    return 重算结果(版本, 历史, 参数).统计文本(参数);
}

std::string 运行统计(const 版本信息& 版本, const std::vector<开奖行>& 历史,
                     const 计划运行参数& 参数) {
    return 重算结果(版本, 历史, 参数).统计文本(参数);
}

文件运行结果 运行历史文件(const 版本信息& 版本, std::string_view 内容, const 计划运行参数& 参数,
                          bool 统计) {
    文件运行结果 结果;
    重算结果 重算(版本, 内容, 参数, 结果.错误行);
    if (结果.错误行 == 0) {
        结果.文本 = 统计 ? 重算.统计文本(参数) : 重算.计划文本();
    }
    return 结果;
}

} // namespace k3
