// Tab-separated and CSV tables.
#include "program/table_text.h"

#include <charconv>

namespace k3 {

类_表格文本::类_表格文本(表格格式 格式) : 格式_(格式) {
    if (格式_ == 表格格式::CSV) {
        文本_ = "\xEF\xBB\xBF";
    }
}

// The separator goes in front of each cell after the first, so a row never ends in one; an empty
// first cell still clears the row-start flag.
void 类_表格文本::加格(std::string_view 格) {
    if (!行首_) {
        文本_ += 格式_ == 表格格式::CSV ? ',' : '\t';
    }
    行首_ = false;
    if (格式_ == 表格格式::制表) {
        文本_ += 格;
        return;
    }
    // Only the first character decides: "=2" is written as "'=2" with the double quotes around it,
    // and a"b needs quoting too, becoming "a""b".
    const bool 像公式 =
        !格.empty() && std::string_view("=+-@\t\r").find(格.front()) != std::string_view::npos;
    const bool 要引号 = 像公式 || 格.find_first_of(",\"\r\n") != std::string_view::npos;
    if (!要引号) {
        文本_ += 格;
        return;
    }
    文本_ += '"';
    if (像公式) {
        文本_ += '\'';
    }
    for (char c : 格) {
        if (c == '"') {
            文本_ += '"';
        }
        文本_ += c;
    }
    文本_ += '"';
}

void 类_表格文本::加格(long long 值) {
    // The longest long long takes 20 characters with its sign, so the conversion always fits.
    char 数字[24];
    const auto 结果 = std::to_chars(数字, 数字 + sizeof 数字, 值);
    加格(std::string_view(数字, static_cast<std::size_t>(结果.ptr - 数字)));
}

void 类_表格文本::结束行() {
    文本_ += "\r\n";
    行首_ = true;
}

void 类_表格文本::加行(std::initializer_list<std::string_view> 格) {
    for (std::string_view 一格 : 格) {
        加格(一格);
    }
    结束行();
}

} // namespace k3
