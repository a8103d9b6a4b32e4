// The plan engine: plans, their prediction cycles, judging each draw and rendering plan texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/day_number.h"
#include "engine/plan_record.h"
#include "engine/play_name.h"
#include "engine/predictors.h"
#include "text/numbers.h"

namespace k3 {

// One prediction cycle of a plan. Cycles are opened for nearly every draw and a plan keeps them
// by the thousand, so a record holds numbers and references, 32 bytes: its day numbers as the
// issue values they are worked out from, its prediction and the draw that closed it as texts
// kept once elsewhere.
struct 周期记录 {
    // An open cycle, built in place in its plan's list (clang does not yet build an aggregate
    // from parenthesised fields).
    周期记录(预测项 所测, std::int8_t 起点末两位, std::int32_t 周期期数)
        : 预测值(所测), 期数(周期期数), 开启末两位(起点末两位) {}

    // The day numbers of the first and last draws covered, three digits.
    日号文本 起始期() const { return 日内日号(开启末两位, 1); }
    日号文本 结束期() const { return 日内日号(开启末两位, 期数); }
    // The day number of the last draw judged; empty until then.
    日号文本 核对期() const { return 已核对 ? 日内日号(核对末两位, 0) : 日号文本(); }
    const std::string& 预测() const { return *预测值.文本; }
    // The numbers of the draw that closed the cycle: only a closed cycle shows them.
    const std::string& 核对号() const {
        static const std::string 无;
        return 核对号文本 != nullptr ? *核对号文本 : 无;
    }

    预测项 预测值;
    const std::string* 核对号文本 = nullptr; // kept by the engine, null while the cycle is open
    std::int32_t 期数;                       // the plan's period count when the cycle opened
    std::int8_t 开启末两位;     // 末两位值 of the issue before the first draw covered
    std::int8_t 核对末两位 = 0; // of the last draw judged
    std::uint8_t 状态 = 0;      // 0 open, 1 missed, 2 hit
    bool 已核对 = false;
};

// One plan: a play predicted cycle after cycle.
struct 计划记录 {
    std::string 计划名;
    std::unique_ptr<类_预测接口> 预测器;
    std::int32_t 计划种子 = 0;
    std::vector<周期记录> 周期表;
    int 显示方式 = 1;
    int 期数 = 3;
    // The integer value of the last cycle's 结束期, looked at on every draw.
    std::int32_t 结束日 = 0;
    // Every cycle that closed since the cycles were last emptied.
    类_计划战绩 战绩;
};

class 类_计划引擎 {
public:
    explicit 类_计划引擎(const 类_玩法模式表& 模式表) : 模式表_(模式表) {}

    void 选择计划员(std::string 名);
    const std::string& 计划员() const { return 计划员_; }

    // False, with nothing added, when the play name is unknown or its parameters are outside what
    // its predictor can serve.
    bool 添加计划(std::string_view 玩法名, std::string_view 计划名, int 期数);
    void 置计划期数(int 期数, std::string_view 计划名, bool 全部);
    void 清空周期();
    void 录入开奖(std::string_view 期号, std::string_view 开奖号, std::int32_t 序号);
    std::string 取计划文本(std::string_view 计划名) const;
    // The record of the plan with this name; an empty record when no plan has it.
    const 类_计划战绩& 取计划战绩(std::string_view 计划名) const;

    // 1-based index of the first plan with this name, 0 when there is none.
    int 查找计划(std::string_view 计划名) const;

    const std::vector<计划记录>& 计划表() const { return 计划表_; }

    // Draws per day: day numbers above it wrap around.
    int 每日期数() const { return k3::每日期数; }

    // The day number of an issue moved on by `偏移`, three digits, wrapping after 每日期数.
    std::string 日内序号(std::string_view 期号, int 偏移) const;

private:
    // The day numbers of one draw and of the cycles it opens, from one reading of its issue; the
    // last cycle's end is remembered for the period count asked.
    class 期号跨度 {
    public:
        explicit 期号跨度(std::string_view 期号) : 末两位(末两位值(期号)), 日(日号值(末两位, 0)) {}
        // The integer value of the day number of the last draw a cycle opened here covers.
        std::int32_t 结束日(int 期数) {
            if (期数 != 期数_ || !已算_) {
                结束日_ = 日号值(末两位, 期数);
                期数_ = 期数;
                已算_ = true;
            }
            return 结束日_;
        }

        const std::int8_t 末两位;
        const std::int32_t 日; // the integer value of the draw's own day number

    private:
        std::int32_t 结束日_ = 0;
        int 期数_ = 0;
        bool 已算_ = false;
    };

    // The drawn numbers, split at "," into `号码`; false unless there are exactly three.
    static bool 拆开奖号(std::string_view 开奖号, 开奖号列表& 号码);
    void 开启周期(计划记录& 计划, 期号跨度& 跨度, std::uint32_t 基数) const;
    // The drawn numbers' text as the cycles it closes refer to it, kept once.
    const std::string* 保存开奖号(std::string_view 开奖号);

    const 类_玩法模式表& 模式表_;
    std::string 计划员_;
    std::int32_t 计划员种子_ = 0;
    std::vector<计划记录> 计划表_;
    // Every drawn-numbers text a cycle refers to, kept for the engine's life: a few hundred at
    // most, since draws repeat them; those of three numbers 1 … 6 are also found by position.
    std::unordered_set<std::string> 开奖号文本_;
    std::array<const std::string*, 216> 常见开奖号_{};
    bool 连挂清空_ = true;
};

} // namespace k3
