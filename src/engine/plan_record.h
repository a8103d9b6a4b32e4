// The record of a plan: its cycles that resolved, counted as hits and misses, and their runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3 {

// How a closed cycle ended.
enum class 周期结果 : std::uint8_t { 挂, 中 };

// Every cycle of one plan that closed since its cycles were last emptied, the ones the clearing
// rule later removed from its list included. An open cycle counts nowhere.
class 类_计划战绩 {
public:
    // A closed cycle: a hit (中) or a miss (挂, "→无" included). Runs for every closed cycle
    // while a history is fed, so it only notes the result; the runs are counted when asked for.
    void 记入(bool 中) {
        const int 位 = 周期_ % 64;
        if (位 == 0) {
            结果_.push_back(0);
        }
        // Set without a branch on 中, which the processor could not foresee.
        结果_.back() |= std::uint64_t{中} << 位;
        中_ += 中;
        ++周期_;
    }
    void 清空();

    int 中() const { return 中_; }
    int 挂() const { return 周期() - 中_; }
    int 周期() const { return 周期_; }
    // How many misses end the sequence: 0 when it ends in a hit or is empty.
    int 当前连挂() const;
    // The longest runs of misses and of hits.
    int 最大连挂() const { return 最长连续(周期结果::挂); }
    int 最大连中() const { return 最长连续(周期结果::中); }
    // Every closed cycle's result in order, oldest first.
    std::vector<周期结果> 结果序列() const;

private:
    int 最长连续(周期结果 结果) const;
    bool 中于(int 序) const { return (结果_[static_cast<std::size_t>(序 / 64)] >> (序 % 64)) & 1u; }

    int 中_ = 0;
    int 周期_ = 0;
    // One bit a cycle, set for a hit, 64 to a word: a long history closes thousands of cycles
    // per plan, and each 4 KB of them is a fresh page for a short process such as k3plan.
    std::vector<std::uint64_t> 结果_;
};

// 中 ÷ 周期 × 100 rounded half up to one decimal and followed by "%" ("66.7%", "100.0%"); "-"
// when no cycle closed.
std::string 命中率文本(const 类_计划战绩& 战绩);

} // namespace k3
