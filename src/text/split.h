// The one splitting rule that every split of a text in the program follows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace k3 {

// Cuts `文本` at each occurrence of `分隔符`: adjacent separators give an empty part between
// them, a separator at the very end gives no empty last part, and the empty text gives no part.
// An empty separator yields the whole text as its only part.
std::vector<std::string> 分割文本(std::string_view 文本, std::string_view 分隔符);

// The position of the next `分隔符` from `起点` that starts on a character boundary; npos when
// there is none.
std::size_t 查找分隔符(std::string_view 文本, std::string_view 分隔符, std::size_t 起点);

// The parts of `分割文本`, handed to `处理` one by one as views into `文本`, without copying;
// the walk stops when `处理` returns false.
template <typename 函数> void 逐段(std::string_view 文本, std::string_view 分隔符, 函数&& 处理) {
    if (文本.empty()) {
        return;
    }
    if (分隔符.empty()) {
        处理(文本);
        return;
    }
    std::size_t 起点 = 0;
    while (起点 < 文本.size()) {
        const std::size_t 位置 = 查找分隔符(文本, 分隔符, 起点);
        if (位置 == std::string_view::npos) {
            处理(文本.substr(起点));
            return;
        }
        if (!处理(文本.substr(起点, 位置 - 起点))) {
            return;
        }
        起点 = 位置 + 分隔符.size();
    }
}

// The lines of a text, cut at each line feed by the rule above, a carriage return before the line
// feed dropped. Works on any text whose bytes never hide a line feed inside a character (UTF-8
// and GBK alike).
std::vector<std::string> 分行(std::string_view 文本);

// The text without blanks, tabs, carriage returns and line feeds at either end.
std::string_view 去空白(std::string_view 文本);

// Replaces every occurrence of `旧` in `文本` by `新`.
std::string 替换文本(std::string_view 文本, std::string_view 旧, std::string_view 新);

} // namespace k3
