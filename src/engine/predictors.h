// The predictor family: one class per play kind, each predicting a cycle and judging a draw.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/play_name.h"

namespace k3 {

// The three drawn numbers as texts, in draw order: views into the draw's own text, which they
// must not outlive.
using 开奖号列表 = std::array<std::string_view, 3>;

// A draw's numbers as the plans judge them, worked out once per draw rather than once per plan.
struct 开奖号码 {
    explicit 开奖号码(const 开奖号列表& 号码);

    开奖号列表 号码;
    // The drawn digits as a set (bit d for digit d) when every number is a single digit, as
    // nearly every draw has them; 0 otherwise.
    unsigned 数字集 = 0;
    // Each number's digit as a set of one, when 数字集 is not 0.
    std::array<unsigned, 3> 位数字{};
};

// A prediction as a cycle keeps it: its text, kept once by the predictor that drew it and alive
// as long as that predictor, and what it was drawn as (the set of numbers, bit n for number n,
// or which of two choices), which judging reads instead of the text.
struct 预测项 {
    const std::string* 文本 = nullptr;
    std::uint32_t 码 = 0;
};

class 类_预测接口 {
public:
    virtual ~类_预测接口() = default;

    virtual int 取期数() const { return 期数_; }
    virtual void 置期数(int 期数) { 期数_ = 期数; }
    virtual int 取显示方式() const { return 显示方式_; }
    virtual void 置显示方式(int 方式) { 显示方式_ = 方式; }
    virtual std::string 取计划名() const { return 计划名_; }
    virtual void 置计划名(std::string 名) { 计划名_ = std::move(名); }

    // Every prediction seeds its own generator, so no state carries over between predictions.
    virtual 预测项 下期预测(std::uint32_t 种子) const = 0;
    const std::string& 取下期预测(std::uint32_t 种子) const { return *下期预测(种子).文本; }

    // Whether a draw hits a prediction of this play, any text taken as one.
    virtual bool 验证预测(const 开奖号列表& 号码, std::string_view 预测) const = 0;
    // What 验证预测 says of one of this predictor's own predictions: the plans judge on every
    // draw, and a single-digit draw is judged from what the prediction was drawn as.
    virtual bool 验证(const 开奖号码& 号码, const 预测项& 预测) const {
        return 验证预测(号码.号码, *预测.文本);
    }

    // A deep copy; plans own their own configured predictor.
    virtual std::unique_ptr<类_预测接口> 克隆() const = 0;

protected:
    类_预测接口() = default;
    类_预测接口(const 类_预测接口&) = default;
    类_预测接口& operator=(const 类_预测接口&) = default;

private:
    std::string 计划名_;
    int 期数_ = 3;
    int 显示方式_ = 1;
};

class 类_位定预测 final : public 类_预测接口 {
public:
    void 设置参数(int 位置, int 码数, std::string 计划名);
    预测项 下期预测(std::uint32_t 种子) const override;
    bool 验证预测(const 开奖号列表& 号码, std::string_view 预测) const override;
    bool 验证(const 开奖号码& 号码, const 预测项& 预测) const override;
    std::unique_ptr<类_预测接口> 克隆() const override;

private:
    int 位置_ = 1;
    int 码数_ = 1;
};

class 类_同号预测 final : public 类_预测接口 {
public:
    类_同号预测() { 写文本(); }
    void 设置参数(int 同号数, std::string 计划名);
    预测项 下期预测(std::uint32_t 种子) const override;
    bool 验证预测(const 开奖号列表& 号码, std::string_view 预测) const override;
    bool 验证(const 开奖号码& 号码, const 预测项& 预测) const override;
    std::unique_ptr<类_预测接口> 克隆() const override;

private:
    // The six texts a prediction can have, the digit 1 … 6 repeated 同号数_ times.
    void 写文本();

    int 同号数_ = 2;
    std::array<std::string, 7> 文本_;
};

class 类_不同号预测 final : public 类_预测接口 {
public:
    void 设置参数(int 命中数, int 选号数, std::string 计划名);
    预测项 下期预测(std::uint32_t 种子) const override;
    bool 验证预测(const 开奖号列表& 号码, std::string_view 预测) const override;
    bool 验证(const 开奖号码& 号码, const 预测项& 预测) const override;
    std::unique_ptr<类_预测接口> 克隆() const override;

private:
    int 命中数_ = 2;
    int 选号数_ = 4;
};

// The two sum plays share their parameters: the positions whose drawn numbers are added up.
class 类_和值预测 : public 类_预测接口 {
public:
    void 设置参数(int 起始位置, int 位数, std::string 计划名);

protected:
    std::int64_t 取和值(const 开奖号列表& 号码) const;
    std::int64_t 取和值(const 开奖号码& 号码) const;

private:
    int 起始位置_ = 1;
    int 位数_ = 3;
};

class 类_和值单双预测 final : public 类_和值预测 {
public:
    预测项 下期预测(std::uint32_t 种子) const override;
    bool 验证预测(const 开奖号列表& 号码, std::string_view 预测) const override;
    bool 验证(const 开奖号码& 号码, const 预测项& 预测) const override;
    std::unique_ptr<类_预测接口> 克隆() const override;
};

class 类_和值大小预测 final : public 类_和值预测 {
public:
    预测项 下期预测(std::uint32_t 种子) const override;
    bool 验证预测(const 开奖号列表& 号码, std::string_view 预测) const override;
    bool 验证(const 开奖号码& 号码, const 预测项& 预测) const override;
    std::unique_ptr<类_预测接口> 克隆() const override;
};

class 类_独胆预测 final : public 类_预测接口 {
public:
    类_独胆预测() { 写文本表(); }
    void 设置参数(int 码数, std::string 计划名);
    预测项 下期预测(std::uint32_t 种子) const override;
    bool 验证预测(const 开奖号列表& 号码, std::string_view 预测) const override;
    bool 验证(const 开奖号码& 号码, const 预测项& 预测) const override;
    std::unique_ptr<类_预测接口> 克隆() const override;

private:
    // The numbers a prediction draws: 码数, and one below that.
    int 个数() const;
    // The texts of every prediction of up to three numbers (36 for the two the edition's plays
    // draw), found by the numbers drawn; empty for longer ones.
    void 写文本表();

    int 码数_ = 1;
    std::vector<std::string> 文本表_;
    // Texts of more numbers, each kept once as it is first drawn: a cycle refers to its text.
    mutable std::unordered_set<std::string> 其他文本_;
};

// True when a predictor of this kind can serve the parameters: every position read lies within
// the three drawn numbers and every drawing loop can finish.
bool 参数可用(const 玩法参数& 参数);

// A predictor of the play's kind, configured with its parameters and the plan's name; nothing
// when the parameters are outside what the predictor can serve.
std::unique_ptr<类_预测接口> 创建预测器(const 玩法参数& 参数, std::string 计划名);

} // namespace k3
