// The engine's regular expressions: Perl-style patterns matched on Unicode characters of UTF-8
// texts, through PCRE2 or std::wregex.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k3 {

// One match: the matched range and the capture groups (group 0 is the whole match). A group
// that did not take part is the empty text.
struct 匹配结果 {
    std::size_t 起点 = 0;
    std::size_t 终点 = 0;
    std::vector<std::string> 组;
};

class 类_正则 {
public:
    // Compiles in UTF mode with LF as the only line break, so "." stops at a line feed but not at
    // a carriage return. An invalid pattern gives an object that never matches.
    explicit 类_正则(std::string_view 模式);
    ~类_正则();
    类_正则(const 类_正则&) = delete;
    类_正则& operator=(const 类_正则&) = delete;

    bool 有效() const { return 代码_ != nullptr; }

    // True when the pattern matches the whole text, anchored at both ends.
    bool 全文匹配(std::string_view 文本) const;

    // The first match at or after byte offset `起点`.
    std::optional<匹配结果> 查找(std::string_view 文本, std::size_t 起点 = 0) const;

    // Every non-overlapping match from left to right, each search starting where the last ended.
    std::vector<匹配结果> 查找全部(std::string_view 文本) const;

private:
    struct 代码;
    代码* 代码_ = nullptr;
};

} // namespace k3
