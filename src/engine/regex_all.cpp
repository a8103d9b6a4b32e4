// Repeated search, shared by every regular-expression backend: each search starts where the
// last match ended.
#include "engine/regex.h"

#include "text/utf8.h"

namespace k3 {

std::vector<匹配结果> 类_正则::查找全部(std::string_view 文本) const {
    std::vector<匹配结果> 全部;
    std::size_t 起点 = 0;
    while (auto m = 查找(文本, 起点)) {
        std::size_t 下一 = m->终点;
        if (m->终点 == m->起点) {
            // An empty match would be found again at the same place: step over one character.
            if (下一 >= 文本.size()) {
                全部.push_back(std::move(*m));
                break;
            }
            ++下一;
            while (下一 < 文本.size() && 是UTF8后续字节(文本[下一])) {
                ++下一;
            }
        }
        全部.push_back(std::move(*m));
        起点 = 下一;
    }
    return 全部;
}

} // namespace k3
