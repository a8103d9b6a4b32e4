// The loader: the first section's blocks become plans, named from the display-name list.
#include "engine/plan_loader.h"

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {

bool 载入计划(std::string_view 计划文本, std::string_view 列表文本, 类_计划引擎& 引擎,
              消息回调 提示) {
    const auto 显示名表 = 分割文本(替换文本(列表文本, "\r\n", " "), " ");
    类_计划解析 解析器(std::move(提示));
    const auto 段表 = 解析器.解析(计划文本);
    if (段表.empty()) {
        return false;
    }
    std::size_t k = 0;
    for (const 计划区块& 区块 : 段表.front().区块表) {
        const int 期数 = 到整数(区块.标签);
        const auto 名表 = 分割文本(替换文本(区块.玩法名文本, "\r\n", " "), " ");
        const auto 别名表 = 分割文本(替换文本(区块.显示名文本, "\r\n", " "), " ");
        for (std::size_t j = 0; j < 名表.size(); ++j) {
            if (名表[j].empty()) {
                continue;
            }
            // When the list runs out, the parser's own display name stands in for the surplus.
            std::string 显示名;
            if (k < 显示名表.size()) {
                显示名 = 显示名表[k];
            } else if (j < 别名表.size()) {
                显示名 = 别名表[j];
            }
            if (!引擎.添加计划(名表[j], 显示名, 期数)) {
                return false;
            }
            ++k;
        }
    }
    return true;
}

} // namespace k3
