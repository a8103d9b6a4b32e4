// The draw-table reader of the command-line tool.
#include "tools/k3plan/history_file.h"

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {

历史读取结果 读开奖表(std::string_view 内容) {
    历史读取结果 结果;
    // The splitting rule already drops the empty part after a final line break.
    const auto 行表 = 分割文本(内容, "\n");
    for (std::size_t i = 0; i < 行表.size(); ++i) {
        std::string_view 行 = 行表[i];
        if (!行.empty() && 行.back() == '\r') {
            行.remove_suffix(1);
        }
        const auto 字段 = 分割文本(行, "|+|");
        if (字段.size() != 5) {
            结果.错误行 = static_cast<int>(i + 1);
            结果.历史.clear();
            return 结果;
        }
        开奖记录 记录;
        记录.期号前缀 = 字段[0];
        记录.期号 = 字段[1];
        记录.开奖时间 = 字段[2];
        记录.开奖号 = 字段[3];
        记录.序号 = 到整数(字段[4]);
        结果.历史.push_back(std::move(记录));
    }
    结果.成功 = true;
    return 结果;
}

} // namespace k3
