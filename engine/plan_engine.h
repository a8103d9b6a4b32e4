// The plan engine: plans, their prediction cycles, judging each draw and rendering plan texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/day_number.h"
#include "engine/plan_record.h"
#include "engine/play_name.h"
#include "engine/predictors.h"
#include "text/numbers.h"

namespace k3 {

// One prediction cycle of a plan.
struct 周期记录 {
    周期记录() = default;
    // An open cycle, built in place in its plan's list (clang does not yet build an aggregate
    // from parenthesised fields).
    周期记录(const 日号文本& 起始, const 日号文本& 结束, std::string 预测值)
        : 起始期(起始), 结束期(结束), 预测(std::move(预测值)) {}

    日号文本 起始期; // day number of the first draw covered, three digits
    日号文本 结束期; // day number of the last draw covered
    int 状态 = 0;    // 0 open, 1 missed, 2 hit
    std::string 预测;
    日号文本 核对期; // day number of the last draw judged; empty until then
    // That draw's numbers, written when the draw closes the cycle: only a closed cycle shows
    // them, and copying them for each plan on every draw was a tenth of feeding a history.
    std::string 核对号;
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
    int 每日期数() const { return 每日期数_; }

    // The day number of an issue moved on by `偏移`, three digits, wrapping after 每日期数.
    std::string 日内序号(std::string_view 期号, int 偏移) const;

private:
    // The day numbers of one draw and of the cycles it opens, from one reading of its issue; the
    // last cycle's end is remembered for the period count asked.
    class 期号跨度 {
    public:
        期号跨度(const 类_计划引擎& 引擎, std::string_view 期号)
            : 引擎_(引擎), 末两位值_(末两位值(期号)), 日号(日号之后(0)), 起始期(日号之后(1)) {}
        const 日号文本& 结束期(int 期数) {
            if (期数 != 期数_ || !已算_) {
                结束期_ = 日号之后(期数);
                结束日_ = 到整数(结束期_);
                期数_ = 期数;
                已算_ = true;
            }
            return 结束期_;
        }
        // The integer value of the last 结束期 asked for.
        std::int32_t 结束日() const { return 结束日_; }

    private:
        日号文本 日号之后(int 偏移) const { return 引擎_.日内日号(末两位值_, 偏移); }

        const 类_计划引擎& 引擎_;
        const std::int64_t 末两位值_;

    public:
        const 日号文本 日号;   // the draw's own
        const 日号文本 起始期; // of the cycles it opens

    private:
        日号文本 结束期_;
        std::int32_t 结束日_ = 0;
        int 期数_ = 0;
        bool 已算_ = false;
    };

    // The integer value of the last two characters, which 日内序号 counts from.
    static std::int64_t 末两位值(std::string_view 期号);
    // 日内序号 from that value.
    日号文本 日内日号(std::int64_t 末两位值, int 偏移) const;

    // The drawn numbers, split at "," into `号码`; false unless there are exactly three.
    static bool 拆开奖号(std::string_view 开奖号, 开奖号列表& 号码);
    void 开启周期(计划记录& 计划, 期号跨度& 跨度, std::uint32_t 基数) const;

    const 类_玩法模式表& 模式表_;
    std::string 计划员_;
    std::int32_t 计划员种子_ = 0;
    std::vector<计划记录> 计划表_;
    开奖号列表 号码_; // the numbers of the draw being fed, kept to spare an allocation per draw
    int 每日期数_ = 82;
    bool 连挂清空_ = true;
};

} // namespace k3
