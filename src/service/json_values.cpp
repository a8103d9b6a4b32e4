// The JSON wrapper classes: ownership of one value each, typed member access, reply fields.
#include "service/json.h"

#include "text/numbers.h"

#include <charconv>
#include <limits>

namespace k3 {

namespace {

std::size_t 跳过空白(std::string_view 文本) {
    std::size_t i = 0;
    while (i < 文本.size() && (文本[i] == ' ' || 文本[i] == '\t')) {
        ++i;
    }
    return i;
}

// Leading blanks and a sign, then as many characters as form a number; 0 when none do.
double 数值(std::string_view 文本) {
    std::size_t i = 跳过空白(文本);
    bool 负 = false;
    if (i < 文本.size() && (文本[i] == '+' || 文本[i] == '-')) {
        负 = 文本[i] == '-';
        ++i;
    }
    double 值 = 0;
    const char* 起 = 文本.data() + i;
    const char* 止 = 文本.data() + 文本.size();
    // from_chars reads no sign, no hex, no "inf"/"nan" in this form, and ignores the locale.
    if (起 < 止 && (*起 == '.' || (*起 >= '0' && *起 <= '9'))) {
        std::from_chars(起, 止, 值, std::chars_format::general);
    }
    return 负 ? -值 : 值;
}

// The full 64-bit reading of a decimal text, clamped instead of wrapping.
std::int64_t 长整数(std::string_view 文本) {
    std::size_t i = 跳过空白(文本);
    bool 负 = false;
    if (i < 文本.size() && (文本[i] == '+' || 文本[i] == '-')) {
        负 = 文本[i] == '-';
        ++i;
    }
    std::uint64_t 值 = 0;
    constexpr std::uint64_t 上限 =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (; i < 文本.size() && 文本[i] >= '0' && 文本[i] <= '9'; ++i) {
        值 = 值 * 10 + static_cast<std::uint64_t>(文本[i] - '0');
        if (值 > 上限) {
            值 = 上限;
        }
    }
    const auto 有符号 = static_cast<std::int64_t>(值);
    return 负 ? -有符号 : 有符号;
}

// The stored value of a typed text; false for the kinds that cannot be given as text.
bool 转为标量(std::string_view 文本, int 类型, JSON标量& 值) {
    switch (类型) {
    case 值类型::空值:
        值 = std::monostate{};
        return true;
    case 值类型::布尔:
        值 = !文本.empty();
        return true;
    case 值类型::文本:
        值 = std::string(文本);
        return true;
    case 值类型::整数32:
        值 = 到整数(文本);
        return true;
    case 值类型::双精度:
        值 = static_cast<double>(static_cast<float>(数值(文本)));
        return true;
    case 值类型::整数64:
        值 = 长整数(文本);
        return true;
    case 值类型::无符号32:
        值 = static_cast<std::uint32_t>(长整数(文本));
        return true;
    case 值类型::无符号64:
        值 = static_cast<std::uint64_t>(static_cast<std::int64_t>(到整数(文本)));
        return true;
    default:
        return false;
    }
}

} // namespace

类_JSON值::类_JSON值(std::shared_ptr<JSON设施> 设施, int 种类)
    : 设施_(std::move(设施)), 种类_(种类) {}

类_JSON值::~类_JSON值() {
    if (!借用_ && !设施_->设施已关闭()) {
        设施_->释放(句柄_);
    }
}

bool 类_JSON值::新建() {
    释放句柄();
    句柄_ = 设施_->新建值(种类_);
    return 句柄_ != 0;
}

bool 类_JSON值::解析文本(std::string_view 文本) {
    释放句柄();
    句柄_ = 设施_->解析(文本);
    return !是否无效();
}

bool 类_JSON值::挂接(JSON句柄 句柄) {
    if (!句柄有效(句柄)) {
        return false;
    }
    释放句柄();
    句柄_ = 句柄;
    return true;
}

std::string 类_JSON值::值到文本(JSON句柄 值, int 类型) const {
    switch (类型) {
    case 值类型::布尔:
        return 设施_->读布尔(值) ? "true" : "";
    case 值类型::文本:
        return 设施_->读文本(值);
    case 值类型::整数32:
    case 值类型::整数64:
        return 整数到文本(设施_->读整数(值));
    case 值类型::无符号32:
    case 值类型::无符号64:
        return std::to_string(设施_->读无符号(值));
    case 值类型::双精度:
        return 双精度到文本(设施_->读双精度(值));
    case 值类型::对象:
    case 值类型::数组:
        return 设施_->写出(值);
    default:
        return {};
    }
}

std::string 类_JSON值::到文本() const {
    return 句柄有效(句柄_) ? 设施_->写出(句柄_) : std::string();
}

std::int64_t 类_JSON值::取成员数() const {
    return 设施_->成员数(句柄_);
}

bool 类_JSON值::句柄有效(JSON句柄 句柄) const {
    return 设施_->类型(句柄) != 值类型::无值;
}

int 类_JSON值::取类型() const {
    return 设施_->类型(句柄_);
}

void 类_JSON值::释放() {
    释放句柄();
    句柄_ = 0;
}

void 类_JSON值::释放句柄() {
    if (!设施_->设施已关闭()) {
        设施_->释放(句柄_);
    }
}

类_JSON对象::类_JSON对象(std::shared_ptr<JSON设施> 设施)
    : 类_JSON值(std::move(设施), 值类型::对象) {}

bool 类_JSON对象::置成员(std::string_view 键, std::string_view 值文本, int 类型) {
    JSON标量 值;
    return 转为标量(值文本, 类型, 值) && 设施().置成员值(取句柄(), 键, 值);
}

bool 类_JSON对象::置成员句柄(std::string_view 键, JSON句柄 值) {
    return 设施().置成员副本(取句柄(), 键, 值);
}

bool 类_JSON对象::置成员对象(std::string_view 键, const 类_JSON值& 其他) {
    return 置成员句柄(键, 其他.取句柄());
}

std::string 类_JSON对象::取成员(std::string_view 键, int& 类型) const {
    const JSON句柄 值 = 设施().取成员(取句柄(), 键, 类型);
    return 值到文本(值, 类型);
}

std::string 类_JSON对象::取成员(std::string_view 键) const {
    int 类型 = 值类型::无值;
    return 取成员(键, 类型);
}

std::string 类_JSON对象::取成员_按序号(std::int64_t 位置, int& 类型, std::string& 名) const {
    const JSON句柄 值 = 设施().取条目(取句柄(), 位置 - 1, 类型, 名);
    if (类型 == 值类型::无值) {
        return {};
    }
    if (类型 == 值类型::对象 || 类型 == 值类型::数组) {
        return 设施().写出(值);
    }
    return 设施().读文本(值);
}

namespace {

// A copy of kind 6 or 7 goes to a target of the same declared kind; anything else is dropped.
bool 交给目标(JSON设施& 设施, JSON句柄 副本, int 类型, 类_JSON值& 目标) {
    const bool 相配 = (类型 == 值类型::对象 || 类型 == 值类型::数组) && 类型 == 目标.取种类();
    if (相配 && 目标.挂接(副本)) {
        return true;
    }
    设施.释放(副本);
    return false;
}

} // namespace

bool 类_JSON对象::取成员对象(std::string_view 键, 类_JSON值& 目标) const {
    int 类型 = 值类型::无值;
    const JSON句柄 副本 = 设施().复制成员(取句柄(), 键, 类型);
    return 交给目标(设施(), 副本, 类型, 目标);
}

bool 类_JSON对象::取成员对象_按序号(std::int64_t 位置, 类_JSON值& 目标, std::string& 名) const {
    int 类型 = 值类型::无值;
    const JSON句柄 副本 = 设施().复制条目(取句柄(), 位置 - 1, 类型, 名);
    return 交给目标(设施(), 副本, 类型, 目标);
}

std::int64_t 类_JSON对象::取全部成员(std::vector<std::string>& 名, std::vector<std::string>& 值,
                                     std::vector<int>& 类型) const {
    if (取类型() != 值类型::对象) {
        return -1;
    }
    const std::int64_t n = 取成员数();
    const auto 个数 = static_cast<std::size_t>(n);
    名.assign(个数, {});
    值.assign(个数, {});
    类型.assign(个数, 0);
    for (std::size_t i = 0; i < 个数; ++i) {
        值[i] = 取成员_按序号(static_cast<std::int64_t>(i) + 1, 类型[i], 名[i]);
    }
    return n;
}

类_JSON数组::类_JSON数组(std::shared_ptr<JSON设施> 设施)
    : 类_JSON值(std::move(设施), 值类型::数组) {}

bool 类_JSON数组::加入成员(std::string_view 值文本, int 类型) {
    JSON标量 值;
    return 转为标量(值文本, 类型, 值) && 设施().加入值(取句柄(), 值);
}

bool 类_JSON数组::加入句柄(JSON句柄 值) {
    return 设施().加入副本(取句柄(), 值);
}

bool 类_JSON数组::加入对象(const 类_JSON值& 其他) {
    return 加入句柄(其他.取句柄());
}

bool 类_JSON数组::加入数组(const 类_JSON值& 其他) {
    return 加入句柄(其他.取句柄());
}

std::string 类_JSON数组::取成员(std::int64_t 位置, int& 类型) const {
    const JSON句柄 值 = 设施().取元素(取句柄(), 位置 - 1, 类型);
    return 值到文本(值, 类型);
}

bool 类_JSON数组::取成员对象(std::int64_t 位置, 类_JSON值& 目标) const {
    int 类型 = 值类型::无值;
    const JSON句柄 副本 = 设施().复制元素(取句柄(), 位置 - 1, 类型);
    return 交给目标(设施(), 副本, 类型, 目标);
}

std::int64_t 类_JSON数组::取全部成员(std::vector<std::string>& 值, std::vector<int>& 类型) const {
    if (取类型() != 值类型::数组) {
        return -1;
    }
    const std::int64_t n = 取成员数();
    const auto 个数 = static_cast<std::size_t>(n);
    值.assign(个数, {});
    类型.assign(个数, 0);
    for (std::size_t i = 0; i < 个数; ++i) {
        值[i] = 取成员(static_cast<std::int64_t>(i) + 1, 类型[i]);
    }
    return n;
}

类_服务应答::类_服务应答(std::shared_ptr<JSON设施> 设施) : 类_JSON对象(std::move(设施)) {}

bool 类_服务应答::是否成功() const {
    return 到整数(取成员("errcode")) == 0;
}

std::string 类_服务应答::取消息() const {
    return 取成员("msg");
}

std::string 类_服务应答::取错误代码() const {
    return 取成员("errcode");
}

} // namespace k3
