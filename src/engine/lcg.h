// The linear congruential generator every prediction draws from; its sequence is part of the
// result.
#pragma once

#include <cstdint>

namespace k3 {

class 类_随机数发生器 {
public:
    explicit 类_随机数发生器(std::uint32_t 种子) : 状态_(种子) {}

    // 0 … 32767.
    int 下一原始值() {
        状态_ = 状态_ * 214013u + 2531011u;
        return static_cast<int>((状态_ >> 16) & 0x7FFFu);
    }

    // lo + (raw mod (hi − lo + 1)), one raw value per integer.
    int 随机整数(int 下限, int 上限) { return 下限 + 下一原始值() % (上限 - 下限 + 1); }

private:
    std::uint32_t 状态_;
};

} // namespace k3
