// Parsing plan-definition texts and expanding the word macros of their blocks.
#include "engine/plan_parser.h"

#include <cmath>

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {

// Turns a plan-definition text into sections whose blocks carry two parallel word lists, one of
// play names and one for display. 解析 splits the text, reads headers, comments and blocks by
// pattern, and passes each block body to 展开区块. The two layouts are reused from block to block, so
// 置格式 must clear them first, and 模式_ must exist before 展开区块 runs.
void 类_文本排列::置格式(int 每行项数, std::string 分隔符, std::string 行尾) {
    文本_.clear();
    计数_ = 1;
    每行项数_ = 每行项数;
    分隔符_ = std::move(分隔符);
    行尾_ = std::move(行尾);
}

void 类_文本排列::加入(std::string_view 项) {
    const double 余 = std::fmod(double(计数_), double(每行项数_));
    文本_.append(项);
    // With 5 items a line, counts 1 to 4 get the separator; count 5 leaves remainder 0, gets the
    // line end, and counting restarts at 1.
    if (std::fabs(余) <= 1e-7) {
        文本_ += 行尾_;
        计数_ = 0;
    } else {
        文本_ += 分隔符_;
    }
    ++计数_;
}

struct 类_计划解析::模式集 {
    类_正则 段头{R"(<(.+)>)"};
    类_正则 注释{R"(#(.*))"};
    // The body starts on the line after the label and stops before the next [ or #, so a comment
    // line ends the block.
    类_正则 区块{R"(\[(.+)\].*\n([^\[#]*))"};
    类_正则 乘积{R"((\d\*)+\d?)"};
    类_正则 范围{R"((\d+)~(\d+))"};
    类_正则 重复{R"([\(（](\d)[\)）])"};
};

类_计划解析::类_计划解析(消息回调 提示) : 提示_(std::move(提示)) {}

类_计划解析::~类_计划解析() = default;

std::vector<计划段> 类_计划解析::解析(std::string_view 文本) {
    if (!模式_) {
        模式_ = std::make_unique<模式集>();
    }
    std::vector<计划段> 段表;
    for (const std::string& 段文本 : 分割文本(文本, "|+|")) {
        计划段 段;
        if (const auto m = 模式_->段头.查找(段文本)) {
            段.计划员名 = m->组[1];
        } else if (提示_) {
            提示_("表达式格式错误！错误内容：" + 段文本);
        }
        for (const auto& m : 模式_->注释.查找全部(段文本)) {
            段.注释 += m.组[1] + "\r\n";
        }
        for (const auto& m : 模式_->区块.查找全部(段文本)) {
            计划区块 区块;
            区块.标签 = m.组[1];
            展开区块(m.组[2], 区块);
            段.区块表.push_back(std::move(区块));
        }
        段表.push_back(std::move(段));
    }
    return 段表;
}

namespace {

// The decimal product of the digits of a text such as 5*5*5 (a final "*" adds no factor).
std::string 数字乘积(std::string_view 文本) {
    // Unsigned, so that a long chain of digits wraps instead of overflowing.
    std::uint64_t 积 = 1;
    for (const auto& 部分 : 分割文本(文本, "*")) {
        积 *= static_cast<std::uint64_t>(到整数(部分));
    }
    return 整数到文本(static_cast<std::int64_t>(积));
}

} // namespace

void 类_计划解析::展开区块(std::string_view 正文, 计划区块& 区块) {
    名称排列_.置格式(5);
    显示排列_.置格式(5);
    for (const std::string& 词 : 分割文本(替换文本(正文, "\r\n", " "), " ")) {
        std::string 名 = 词;
        std::string 显示 = 词;
        if (const auto m = 模式_->乘积.查找(名)) {
            // Only the display text takes the product: 5*5*5 shows as 125 while 名 keeps its
            // factors.
            显示 = 替换文本(名, m->组[0], 数字乘积(m->组[0]));
        } else if (const auto r = 模式_->范围.查找(名)) {
            显示 = 替换文本(名, r->组[0], r->组[1]);
            名 = 显示;
        }
        // A word marked (3) is added three times, displayed with (1), (2) and (3) but under one
        // unchanged 名; (0) adds nothing.
        if (const auto m = 模式_->重复.查找(名)) {
            const int k = 到整数(m->组[1]);
            名 = 替换文本(名, m->组[0], "");
            显示 = 替换文本(显示, m->组[0], "");
            for (int i = 1; i <= k; ++i) {
                显示排列_.加入(显示 + "(" + std::to_string(i) + ")");
                名称排列_.加入(名);
            }
            continue;
        }
        显示排列_.加入(显示);
        名称排列_.加入(名);
    }
    区块.玩法名文本 = 名称排列_.取文本();
    区块.显示名文本 = 显示排列_.取文本();
}

} // namespace k3
