// The plan board: the plays that are on and the plan text they show.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/plan_engine.h"
#include "records/records.h"

namespace k3 {

// What a new draw did to the open cycle of a play that is on.
enum class 开奖判定 {
    中,   // the cycle hit and closed
    挂,   // its last period missed: the cycle closed unhit
    未中, // missed, with periods left: the cycle stays open
};

struct 玩法判定 {
    std::string 玩法;
    开奖判定 判定;
    bool operator==(const 玩法判定&) const = default;
};

class 类_计划板 {
public:
    using 显示目标 = std::function<void(const std::string& 文本)>;
    using 群发处理 = std::function<void(const 类_计划板& 计划板)>;
    using 开奖处理 = std::function<void(const 开奖记录& 记录, const std::vector<玩法判定>& 判定表)>;

    类_计划板(类_计划引擎& 引擎, const 开奖历史& 历史) : 引擎_(引擎), 历史_(历史) {}

    void 置显示目标(显示目标 目标) { 目标_ = std::move(目标); }
    // A formula button that has just been clicked: its caption and its checked state now.
    void 切换玩法(std::string_view 标题, bool 选中);
    // The plays that are on, in order, without a refresh: start-up restores them before any plan
    // exists.
    void 置已选玩法(std::vector<std::string> 玩法表) { 已选玩法_ = std::move(玩法表); }
    void 新开奖(const 开奖记录& 记录);
    // Clears every cycle, selects the planner and replays the whole history, oldest first.
    void 切换计划员(std::string_view 名);
    void 输入开奖(const 开奖记录& 记录);
    // Feeds the whole history to the engine, oldest draw first, and refreshes the plan box.
    void 重放历史();
    void 刷新显示();
    // 1-based position among the selected plays, 0 when absent.
    int 已选位置(std::string_view 玩法名) const;

    // The group-send window hooks in here: every refresh of the display hands it the board, whose
    // 当前文本 it broadcasts when sending is on.
    void 置群发处理(群发处理 处理) { 群发_ = std::move(处理); }
    const std::string& 当前文本() const { return 当前文本_; }
    // Runs after a new draw has been fed and the display refreshed (the broadcast included), with
    // how the draw judged each play that is on, in their order.
    void 置开奖处理(开奖处理 处理) { 开奖_ = std::move(处理); }
    // Hands `记录`, already fed (by 新开奖, or by a replay of a history it ends), and its
    // judgements to the 开奖处理.
    void 报告开奖(const 开奖记录& 记录);
    // How `记录`, already fed, judged the open cycle of each play that is on, from the plays'
    // cycles; a play whose plan did not take the draw is left out.
    std::vector<玩法判定> 判定(const 开奖记录& 记录) const;
    const std::vector<std::string>& 已选玩法() const { return 已选玩法_; }

private:
    类_计划引擎& 引擎_;
    const 开奖历史& 历史_;
    显示目标 目标_;
    群发处理 群发_;
    开奖处理 开奖_;
    std::vector<std::string> 已选玩法_;
    std::string 当前文本_;
};

} // namespace k3
