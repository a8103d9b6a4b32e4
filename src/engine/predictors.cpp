// Predictions drawn from the seeded generator, and judging them against a draw.
#include "engine/predictors.h"

#include <algorithm>
#include <array>

#include "engine/lcg.h"
#include "text/numbers.h"

namespace k3 {
namespace {

// Above this a 独胆 prediction would only be a longer list of repeats; the bound keeps a mistyped
// play word from building a text of gigabytes.
constexpr int 独胆码数上限 = 100;

// Two digits below 10 ("03"), plain decimal from 10.
void 追加两位数(std::string& 文本, int x) {
    if (x >= 0 && x < 100) {
        文本 += static_cast<char>('0' + x / 10);
        文本 += static_cast<char>('0' + x % 10);
    } else {
        文本 += std::to_string(x);
    }
}

// `个数` distinct numbers from 1 … 6, as a set of bits (bit n for number n). The caller
// guarantees 1 ≤ 个数 ≤ 6, so the loop finishes.
unsigned 抽取不同号(std::uint32_t 种子, int 个数) {
    类_随机数发生器 发生器(种子);
    unsigned 集合 = 0;
    int 已有 = 0;
    // How many draws it takes is a matter of chance, and a loop that stops at the last one
    // leaves the processor a wrong guess nearly every time. Draws go in rounds of twice the
    // count, which finish a set of two to four numbers, as the edition's plays draw them, more
    // than nine times in ten; a draw after the set is full changes nothing, and no draw decides
    // a branch.
    while (已有 < 个数) {
        for (int i = 0; i < 2 * 个数; ++i) {
            const unsigned 位 = 1u << 发生器.随机整数(1, 6);
            const bool 未满 = 已有 < 个数;
            已有 += 未满 & ((集合 & 位) == 0);
            集合 |= 未满 ? 位 : 0u;
        }
    }
    return 集合;
}

// The numbers of the set in ascending order, joined by `分隔`.
std::string 连接(unsigned 集合, char 分隔, bool 两位) {
    std::string 结果;
    for (int n = 1; n <= 6; ++n) {
        if ((集合 & (1u << n)) == 0) {
            continue;
        }
        if (!结果.empty()) {
            结果 += 分隔;
        }
        if (两位) {
            追加两位数(结果, n);
        } else {
            结果 += static_cast<char>('0' + n);
        }
    }
    return 结果;
}

// The drawn number at 1-based position p, or the empty text when the draw has no such position.
std::string_view 位置号(const 开奖号列表& 号码, int p) {
    if (p < 1 || p > static_cast<int>(号码.size())) {
        return {};
    }
    return 号码[static_cast<std::size_t>(p - 1)];
}

// The integer value of a drawn number, which is nearly always a single digit.
std::int32_t 号码值(std::string_view 号) {
    if (号.size() == 1 && 号[0] >= '0' && 号[0] <= '9') {
        return 号[0] - '0';
    }
    return 到整数(号);
}

// Wide enough that numbers of any size add up without overflow.
std::int64_t 和值(const 开奖号列表& 号码, int 起始位置, int 位数) {
    std::int64_t 和 = 0;
    for (int p = 起始位置; p < 起始位置 + 位数; ++p) {
        和 += 号码值(位置号(号码, p));
    }
    return 和;
}

// Whether `片段` occurs in `文本`. Judging runs for every plan and draw, and the drawn numbers
// are single characters: those are looked for over the whole short text, without a library
// call and without a branch on each character that the processor would have to guess.
bool 含有(std::string_view 文本, std::string_view 片段) {
    if (片段.size() == 1) {
        bool 有 = false;
        for (const char c : 文本) {
            有 |= c == 片段[0];
        }
        return 有;
    }
    return 文本.find(片段) != std::string_view::npos;
}

bool 相等(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    return a.size() == 1 ? a[0] == b[0] : a == b;
}

// The bit of a digit character in a set of digits; 0 for any other character.
unsigned 数字位(char c) {
    return c >= '0' && c <= '9' ? 1u << (c - '0') : 0u;
}

// The drawn numbers as a set of digits, when each is a single digit; 0 when one is not.
unsigned 单数字集合(const 开奖号列表& 号码) {
    unsigned 集合 = 0;
    for (const std::string_view n : 号码) {
        const unsigned 位 = n.size() == 1 ? 数字位(n[0]) : 0u;
        if (位 == 0) {
            return 0;
        }
        集合 |= 位;
    }
    return 集合;
}

// Every 位定 and 独胆 text writes its numbers 1 … 6 with two digits ("01 05", "03,05"): it holds
// the digit 0 and those of its numbers, and no other digit.
unsigned 两位号码文本的数字(unsigned 号码集) {
    return 号码集 == 0 ? 0u : 号码集 | 1u;
}

// How many numbers a set of numbers 1 … 6 holds; std::popcount is a library call on processors
// the build cannot assume to count bits themselves.
int 号码个数(unsigned 集合) {
    static constexpr auto 表 = [] {
        std::array<std::uint8_t, 128> 个数{};
        for (unsigned i = 1; i < 个数.size(); ++i) {
            个数[i] = static_cast<std::uint8_t>(个数[i & (i - 1)] + 1);
        }
        return 个数;
    }();
    return 表[集合 & 0x7Eu];
}

// The texts of all sets of numbers 1 … 6 in one format, made once: a prediction is drawn for
// nearly every draw, and a set has only 64 possible texts.
class 号码集文本表 {
public:
    号码集文本表(char 分隔, bool 两位) {
        for (unsigned 集合 = 0; 集合 < 文本_.size(); ++集合) {
            文本_[集合] = 连接(集合, 分隔, 两位);
        }
    }
    预测项 operator[](unsigned 集合) const { return {&文本_[集合 & 0x7Eu], 集合 & 0x7Eu}; }

private:
    std::array<std::string, 128> 文本_;
};

const std::string 单文本 = "单";
const std::string 双文本 = "双";
const std::string 小文本 = "小";
const std::string 大文本 = "大";

} // namespace

开奖号码::开奖号码(const 开奖号列表& 号码值) : 号码(号码值), 数字集(单数字集合(号码值)) {
    if (数字集 != 0) {
        for (std::size_t i = 0; i < 号码.size(); ++i) {
            位数字[i] = 数字位(号码[i][0]);
        }
    }
}

void 类_位定预测::设置参数(int 位置, int 码数, std::string 计划名) {
    位置_ = 位置;
    码数_ = 码数;
    置计划名(std::move(计划名));
    置显示方式(码数 > 3 ? 1 : 2);
}

预测项 类_位定预测::下期预测(std::uint32_t 种子) const {
    static const 号码集文本表 文本(' ', true);
    return 文本[抽取不同号(种子, 码数_)];
}

bool 类_位定预测::验证预测(const 开奖号列表& 号码, std::string_view 预测) const {
    return 含有(预测, 位置号(号码, 位置_));
}

bool 类_位定预测::验证(const 开奖号码& 号码, const 预测项& 预测) const {
    if (号码.数字集 == 0 || 位置_ < 1 || 位置_ > 3) {
        return 验证预测(号码.号码, *预测.文本);
    }
    return (两位号码文本的数字(预测.码) & 号码.位数字[static_cast<std::size_t>(位置_ - 1)]) != 0;
}

std::unique_ptr<类_预测接口> 类_位定预测::克隆() const {
    return std::make_unique<类_位定预测>(*this);
}

void 类_同号预测::设置参数(int 同号数, std::string 计划名) {
    同号数_ = 同号数;
    写文本();
    置计划名(std::move(计划名));
}

预测项 类_同号预测::下期预测(std::uint32_t 种子) const {
    类_随机数发生器 发生器(种子);
    const int x = 发生器.随机整数(1, 6);
    return {&文本_[static_cast<std::size_t>(x)], 1u << x};
}

void 类_同号预测::写文本() {
    for (std::size_t x = 1; x < 文本_.size(); ++x) {
        文本_[x].assign(static_cast<std::size_t>(std::max(同号数_, 0)), static_cast<char>('0' + x));
    }
}

bool 类_同号预测::验证(const 开奖号码& 号码, const 预测项& 预测) const {
    if (号码.数字集 == 0) {
        return 验证预测(号码.号码, *预测.文本);
    }
    // Three single digits join into three characters, put together without the heap.
    const char 连号[3] = {号码.号码[0][0], 号码.号码[1][0], 号码.号码[2][0]};
    return 含有(std::string_view(连号, 3), *预测.文本);
}

bool 类_同号预测::验证预测(const 开奖号列表& 号码, std::string_view 预测) const {
    std::string 连号;
    for (const std::string_view n : 号码) {
        连号 += n;
    }
    return 含有(连号, 预测);
}

std::unique_ptr<类_预测接口> 类_同号预测::克隆() const {
    return std::make_unique<类_同号预测>(*this);
}

void 类_不同号预测::设置参数(int 命中数, int 选号数, std::string 计划名) {
    命中数_ = 命中数;
    选号数_ = 选号数;
    置计划名(std::move(计划名));
}

预测项 类_不同号预测::下期预测(std::uint32_t 种子) const {
    static const 号码集文本表 文本(',', false);
    return 文本[抽取不同号(种子, 选号数_)];
}

bool 类_不同号预测::验证(const 开奖号码& 号码, const 预测项& 预测) const {
    if (号码.数字集 == 0) {
        return 验证预测(号码.号码, *预测.文本);
    }
    // Each part of the prediction is one number 1 … 6: a part is drawn when its digit is.
    return 号码个数(预测.码 & 号码.数字集) >= 命中数_;
}

bool 类_不同号预测::验证预测(const 开奖号列表& 号码, std::string_view 预测) const {
    // Drawn numbers are single digits: then a part is drawn when it is one digit of their set,
    // one test instead of three comparisons of texts.
    const unsigned 数字集 = 单数字集合(号码);
    // The parts of the prediction between commas, walked in place: this runs for every draw.
    int 个数 = 0;
    std::size_t 起点 = 0;
    while (起点 < 预测.size()) {
        std::size_t 终点 = 起点;
        while (终点 < 预测.size() && 预测[终点] != ',') {
            ++终点;
        }
        const std::string_view 部分 = 预测.substr(起点, 终点 - 起点);
        if (数字集 != 0) {
            个数 += 部分.size() == 1 && (数字集 & 数字位(部分[0])) != 0;
        } else {
            bool 已开 = false;
            for (const std::string_view n : 号码) {
                已开 |= 相等(n, 部分);
            }
            个数 += 已开;
        }
        起点 = 终点 + 1;
    }
    return 个数 >= 命中数_;
}

std::unique_ptr<类_预测接口> 类_不同号预测::克隆() const {
    return std::make_unique<类_不同号预测>(*this);
}

void 类_和值预测::设置参数(int 起始位置, int 位数, std::string 计划名) {
    起始位置_ = 起始位置;
    位数_ = 位数;
    置计划名(std::move(计划名));
}

std::int64_t 类_和值预测::取和值(const 开奖号列表& 号码) const {
    return 和值(号码, 起始位置_, 位数_);
}

std::int64_t 类_和值预测::取和值(const 开奖号码& 号码) const {
    if (号码.数字集 == 0 || 起始位置_ < 1 || 位数_ < 0 || 位数_ > 4 - 起始位置_) {
        return 取和值(号码.号码);
    }
    // Single digits at positions within the draw: their values are the characters'.
    std::int64_t 和 = 0;
    for (int p = 起始位置_; p < 起始位置_ + 位数_; ++p) {
        和 += 号码.号码[static_cast<std::size_t>(p - 1)][0] - '0';
    }
    return 和;
}

// The choices of the two sum plays are drawn as 1 or 2 and kept as that number.
预测项 类_和值单双预测::下期预测(std::uint32_t 种子) const {
    类_随机数发生器 发生器(种子);
    return 发生器.随机整数(1, 2) == 1 ? 预测项{&单文本, 1} : 预测项{&双文本, 2};
}

bool 类_和值单双预测::验证预测(const 开奖号列表& 号码, std::string_view 预测) const {
    // The remainder of a whole sum is exactly 0 or ±1, so the tolerance of 1e-7 decides nothing
    // (the sum of three 32-bit values is exact as a double).
    return 预测 == (取和值(号码) % 2 == 0 ? 双文本 : 单文本);
}

bool 类_和值单双预测::验证(const 开奖号码& 号码, const 预测项& 预测) const {
    return 预测.码 == (取和值(号码) % 2 == 0 ? 2u : 1u);
}

std::unique_ptr<类_预测接口> 类_和值单双预测::克隆() const {
    return std::make_unique<类_和值单双预测>(*this);
}

预测项 类_和值大小预测::下期预测(std::uint32_t 种子) const {
    类_随机数发生器 发生器(种子);
    return 发生器.随机整数(1, 2) == 1 ? 预测项{&小文本, 1} : 预测项{&大文本, 2};
}

bool 类_和值大小预测::验证预测(const 开奖号列表& 号码, std::string_view 预测) const {
    return 预测 == (取和值(号码) <= 10 ? 小文本 : 大文本);
}

bool 类_和值大小预测::验证(const 开奖号码& 号码, const 预测项& 预测) const {
    return 预测.码 == (取和值(号码) <= 10 ? 1u : 2u);
}

std::unique_ptr<类_预测接口> 类_和值大小预测::克隆() const {
    return std::make_unique<类_和值大小预测>(*this);
}

void 类_独胆预测::设置参数(int 码数, std::string 计划名) {
    码数_ = 码数;
    置计划名(std::move(计划名));
    写文本表();
}

int 类_独胆预测::个数() const {
    return std::max(码数_, 1);
}

void 类_独胆预测::写文本表() {
    文本表_.clear();
    if (个数() > 3) {
        return;
    }
    std::size_t 总数 = 1;
    for (int i = 0; i < 个数(); ++i) {
        总数 *= 6;
    }
    文本表_.resize(总数);
    for (std::size_t 序 = 0; 序 < 总数; ++序) {
        // The numbers are the digits of 序 in base 6, the first drawn the most significant.
        std::size_t 权 = 总数 / 6;
        for (int i = 0; i < 个数(); ++i, 权 /= 6) {
            if (i > 0) {
                文本表_[序] += ',';
            }
            追加两位数(文本表_[序], static_cast<int>(序 / 权 % 6) + 1);
        }
    }
}

预测项 类_独胆预测::下期预测(std::uint32_t 种子) const {
    类_随机数发生器 发生器(种子);
    unsigned 集合 = 0;
    if (!文本表_.empty()) {
        std::size_t 序 = 0;
        for (int i = 0; i < 个数(); ++i) {
            const int n = 发生器.随机整数(1, 6);
            序 = 序 * 6 + static_cast<std::size_t>(n - 1);
            集合 |= 1u << n;
        }
        return {&文本表_[序], 集合};
    }
    std::string 结果;
    for (int i = 0; i < 个数(); ++i) {
        const int n = 发生器.随机整数(1, 6);
        if (i > 0) {
            结果 += ',';
        }
        追加两位数(结果, n);
        集合 |= 1u << n;
    }
    return {&*其他文本_.insert(std::move(结果)).first, 集合};
}

bool 类_独胆预测::验证预测(const 开奖号列表& 号码, std::string_view 预测) const {
    return std::any_of(号码.begin(), 号码.end(),
                       [&](const std::string_view n) { return 含有(预测, n); });
}

bool 类_独胆预测::验证(const 开奖号码& 号码, const 预测项& 预测) const {
    if (号码.数字集 == 0) {
        return 验证预测(号码.号码, *预测.文本);
    }
    return (两位号码文本的数字(预测.码) & 号码.数字集) != 0;
}

std::unique_ptr<类_预测接口> 类_独胆预测::克隆() const {
    return std::make_unique<类_独胆预测>(*this);
}

bool 参数可用(const 玩法参数& p) {
    switch (p.种类) {
    case 玩法种类::位定:
        return p.位置 >= 1 && p.位置 <= 3 && p.码数 >= 1 && p.码数 <= 6;
    case 玩法种类::不同号:
        return p.选号数 >= 1 && p.选号数 <= 6;
    case 玩法种类::和值单双:
    case 玩法种类::和值大小:
        return p.起始位置 >= 1 && p.位数 >= 1 && p.起始位置 + p.位数 - 1 <= 3;
    case 玩法种类::独胆:
        return p.码数 <= 独胆码数上限;
    case 玩法种类::同号复选:
        return p.同号数 >= 0 && p.同号数 <= 3;
    }
    return false;
}

std::unique_ptr<类_预测接口> 创建预测器(const 玩法参数& p, std::string 计划名) {
    if (!参数可用(p)) {
        return nullptr;
    }
    switch (p.种类) {
    case 玩法种类::位定: {
        auto 预测器 = std::make_unique<类_位定预测>();
        预测器->设置参数(p.位置, p.码数, std::move(计划名));
        return 预测器;
    }
    case 玩法种类::同号复选: {
        auto 预测器 = std::make_unique<类_同号预测>();
        预测器->设置参数(p.同号数, std::move(计划名));
        return 预测器;
    }
    case 玩法种类::不同号: {
        auto 预测器 = std::make_unique<类_不同号预测>();
        预测器->设置参数(p.命中数, p.选号数, std::move(计划名));
        return 预测器;
    }
    case 玩法种类::和值单双: {
        auto 预测器 = std::make_unique<类_和值单双预测>();
        预测器->设置参数(p.起始位置, p.位数, std::move(计划名));
        return 预测器;
    }
    case 玩法种类::和值大小: {
        auto 预测器 = std::make_unique<类_和值大小预测>();
        预测器->设置参数(p.起始位置, p.位数, std::move(计划名));
        return 预测器;
    }
    case 玩法种类::独胆: {
        auto 预测器 = std::make_unique<类_独胆预测>();
        预测器->设置参数(p.码数, std::move(计划名));
        return 预测器;
    }
    }
    return nullptr;
}

} // namespace k3
