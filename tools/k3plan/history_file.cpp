// The draw-table reader of the command-line tool.
#include "tools/k3plan/history_file.h"

#include <algorithm>
#include <array>

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {

历史读取结果 读开奖表(std::string_view 内容) {
    历史读取结果 结果;
    结果.历史.reserve(static_cast<std::size_t>(std::count(内容.begin(), 内容.end(), '\n')) + 1);
    // The splitting rule already drops the empty part after a final line break.
    int 行号 = 0;
    逐段(内容, "\n", [&](std::string_view 行) {
        ++行号;
        if (!行.empty() && 行.back() == '\r') {
            行.remove_suffix(1);
        }
        std::array<std::string_view, 5> 格;
        std::size_t 个数 = 0;
        逐段(行, "|+|", [&](std::string_view 段) {
            if (个数 < 格.size()) {
                格[个数] = 段;
            }
            return ++个数 <= 格.size();
        });
        if (个数 != 格.size()) {
            结果.错误行 = 行号;
            return false;
        }
        结果.历史.push_back({格[1], 格[3], 到整数(格[4])});
        return true;
    });
    结果.成功 = 结果.错误行 == 0;
    if (!结果.成功) {
        结果.历史.clear();
    }
    return 结果;
}

} // namespace k3
