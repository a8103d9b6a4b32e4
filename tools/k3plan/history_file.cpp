// The draw-table reader of the command-line tool.
#include "tools/k3plan/history_file.h"

#include "records/draw_table.h"
#include "text/split.h"

namespace k3 {

历史读取结果 读开奖表(std::string_view 内容) {
    历史读取结果 结果;
    开奖表 表;
    // The splitting rule already drops the empty part after a final line break.
    for (const std::string& 行 : 分行(内容)) {
        表.push_back(分割文本(行, "|+|"));
        if (表.back().size() != 5) {
            结果.错误行 = static_cast<int>(表.size());
            return 结果;
        }
    }
    结果.历史 = 开奖表到历史(表, static_cast<int>(表.size()));
    结果.成功 = true;
    return 结果;
}

} // namespace k3
