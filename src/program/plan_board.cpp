// The plan board: selected plays, replaying the history and composing the plan box text.
#include "program/plan_board.h"

#include <algorithm>

namespace k3 {

void 类_计划板::切换玩法(std::string_view 标题, bool 选中) {
    if (选中) {
        已选玩法_.emplace_back(标题);
    } else if (const int 位置 = 已选位置(标题); 位置 > 0) {
        已选玩法_.erase(已选玩法_.begin() + (位置 - 1));
    }
    刷新显示();
}

void 类_计划板::新开奖(const 开奖记录& 记录) {
    输入开奖(记录);
    刷新显示();
    报告开奖(记录);
}

void 类_计划板::报告开奖(const 开奖记录& 记录) {
    if (开奖_) {
        开奖_(记录, 判定(记录));
    }
}

std::vector<玩法判定> 类_计划板::判定(const 开奖记录& 记录) const {
    const std::string 日号 = 引擎_.日内序号(记录.期号, 0);
    std::vector<玩法判定> 表;
    for (const std::string& 玩法 : 已选玩法_) {
        const int 序 = 引擎_.查找计划(玩法);
        if (序 == 0) {
            continue;
        }
        const auto& 周期表 = 引擎_.计划表()[static_cast<std::size_t>(序 - 1)].周期表;
        // The newest cycle that judged the draw; the ones before were judged earlier.
        const auto 周期 = std::find_if(周期表.rbegin(), 周期表.rend(),
                                       [&](const 周期记录& c) { return c.核对期() == 日号; });
        if (周期 != 周期表.rend()) {
            表.push_back({玩法, 周期->状态 == 2   ? 开奖判定::中
                                : 周期->状态 == 1 ? 开奖判定::挂
                                                  : 开奖判定::未中});
        } else if (周期表.size() == 1 && 周期表[0].核对期().empty()) {
            // The clearing rule emptied the list after this draw closed a cycle unhit, and a
            // fresh cycle opened.
            表.push_back({玩法, 开奖判定::挂});
        }
        // Otherwise the engine did not take the draw (no serial, or not three numbers).
    }
    return 表;
}

void 类_计划板::切换计划员(std::string_view 名) {
    引擎_.清空周期();
    引擎_.选择计划员(std::string(名));
    重放历史();
}

void 类_计划板::重放历史() {
    for (auto 记录 = 历史_.rbegin(); 记录 != 历史_.rend(); ++记录) {
        输入开奖(*记录);
    }
    刷新显示();
}

void 类_计划板::输入开奖(const 开奖记录& 记录) {
    引擎_.录入开奖(记录.期号, 记录.开奖号, 记录.序号);
}

void 类_计划板::刷新显示() {
    std::string 文本;
    for (const std::string& 玩法 : 已选玩法_) {
        文本 += 引擎_.取计划文本(玩法) + "\r\n\r\n";
    }
    当前文本_ = std::move(文本);
    if (目标_) {
        目标_(当前文本_);
    }
    if (群发_) {
        群发_(*this);
    }
}

int 类_计划板::已选位置(std::string_view 玩法名) const {
    const auto 项 = std::find(已选玩法_.begin(), 已选玩法_.end(), 玩法名);
    return 项 == 已选玩法_.end() ? 0 : static_cast<int>(项 - 已选玩法_.begin()) + 1;
}

} // namespace k3
