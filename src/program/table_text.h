// Tables written as text: tab-separated for the command line, CSV for spreadsheet programs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace k3 {

enum class 表格格式 {
    制表, // cells separated by one tab, written as they are
    CSV,  // UTF-8 with a byte-order mark, RFC 4180 quoting
};

// Lines end in CR LF in both forms. A CSV cell that a spreadsheet program would take for a
// formula (one starting with =, +, -, @, a tab or a CR) gets a leading apostrophe, as draw
// issues come from outside and "=2" must stay the text it is.
class 类_表格文本 {
public:
    explicit 类_表格文本(表格格式 格式);

    void 加格(std::string_view 格);
    void 加格(long long 值);
    void 结束行();
    void 加行(std::initializer_list<std::string_view> 格);

    const std::string& 文本() const { return 文本_; }
    std::string 取文本() && { return std::move(文本_); }

private:
    表格格式 格式_;
    bool 行首_ = true;
    std::string 文本_;
};

} // namespace k3
