// Play names: from a phrase such as 个位定3码 to a play kind and its predictor's parameters.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/regex.h"

namespace k3 {

enum class 玩法种类 { 位定, 同号复选, 不同号, 和值单双, 和值大小, 独胆 };

// The parameters of a play; only the fields of its kind are meaningful.
struct 玩法参数 {
    玩法种类 种类 = 玩法种类::位定;
    int 位置 = 0;     // 位定: 1 for 百, 2 for 十, 3 for 个
    int 码数 = 0;     // 位定, 独胆
    int 同号数 = 0;   // 同号复选
    int 命中数 = 0;   // 不同号
    int 选号数 = 0;   // 不同号
    int 起始位置 = 0; // 和值单双, 和值大小
    int 位数 = 0;     // 和值单双, 和值大小

    bool operator==(const 玩法参数&) const = default;
};

struct 玩法解析结果 {
    bool 找到 = false;
    玩法参数 参数;
};

// Maps the one-character Chinese numerals 零 … 十 to 0 … 10, every other text to −1.
int 中文数字值(std::string_view 文本);

// The five play-name patterns, compiled once and kept for the life of the process.
class 类_玩法模式表 {
public:
    类_玩法模式表();

    // The first pattern that matches the whole name decides the kind.
    玩法解析结果 解析玩法名(std::string_view 名) const;

private:
    std::array<std::unique_ptr<类_正则>, 5> 模式_;
};

} // namespace k3
