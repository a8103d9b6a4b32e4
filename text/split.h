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

// The lines of a text, cut at each line feed by the rule above, a carriage return before the line
// feed dropped. Works on any text whose bytes never hide a line feed inside a character (UTF-8
// and GBK alike).
std::vector<std::string> 分行(std::string_view 文本);

// The text without blanks, tabs, carriage returns and line feeds at either end.
std::string_view 去空白(std::string_view 文本);

// Replaces every occurrence of `旧` in `文本` by `新`.
std::string 替换文本(std::string_view 文本, std::string_view 旧, std::string_view 新);

} // namespace k3
