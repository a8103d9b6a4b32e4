// Play-name patterns and their reading.
#include "engine/play_name.h"

#include "text/numbers.h"

namespace k3 {

// Reads a play name into a kind and its parameters. The constructor compiles the patterns into
// 模式_, and 解析玩法名 tries them in order, filling in the fields that belong to the first one matching
// the whole name; 中文数字值 turns captured numerals into integers. An empty or unmatched name comes
// back with 找到 false.
int 中文数字值(std::string_view 文本) {
    static constexpr std::string_view 数字[] = {"零", "一", "二", "三", "四", "五",
                                                "六", "七", "八", "九", "十"};
    for (int i = 0; i < 11; ++i) {
        if (文本 == 数字[i]) {
            return i;
        }
    }
    return -1;
}

// The order matters: a pattern's index selects the case in 解析玩法名 that reads its groups.
类_玩法模式表::类_玩法模式表()
    : 模式_{std::make_unique<类_正则>(R"(([个十百])位定(\d+)码)"),
            std::make_unique<类_正则>(R"(([一二三])同号复选)"),
            std::make_unique<类_正则>(R"(([一二三])不同号(?:通选)?)"),
            std::make_unique<类_正则>(R"(和值(大小|单双))"),
            std::make_unique<类_正则>(R"(独胆定(\d+)码)")} {}

玩法解析结果 类_玩法模式表::解析玩法名(std::string_view 名) const {
    玩法解析结果 结果;
    if (名.empty()) {
        return 结果;
    }
    for (std::size_t 行 = 0; 行 < 模式_.size(); ++行) {
        if (!模式_[行]->全文匹配(名)) {
            continue;
        }
        // The full match only answers yes or no, so a second search fetches the groups.
        const auto m = 模式_[行]->查找(名);
        if (!m) {
            return 结果;
        }
        const auto& 组 = m->组;
        玩法参数& p = 结果.参数;
        switch (行) {
        case 0:
            p.种类 = 玩法种类::位定;
            if (组[1] == "百") {
                p.位置 = 1;
            } else if (组[1] == "十") {
                p.位置 = 2;
            } else if (组[1] == "个") {
                p.位置 = 3;
            } else {
                return 结果;
            }
            p.码数 = 到整数(组[2]);
            break;
        case 1:
            p.种类 = 玩法种类::同号复选;
            p.同号数 = 中文数字值(组[1]);
            break;
        case 2:
            p.种类 = 玩法种类::不同号;
            p.命中数 = 中文数字值(组[1]);
            // The name gives only the hits needed: 二不同号 yields 命中数 2, while the count of picked
            // numbers is fixed here.
            p.选号数 = 4;
            break;
        case 3:
            if (组[1] == "大小") {
                p.种类 = 玩法种类::和值大小;
            } else if (组[1] == "单双") {
                p.种类 = 玩法种类::和值单双;
            } else {
                return 结果;
            }
            p.起始位置 = 1;
            p.位数 = 3;
            break;
        default:
            p.种类 = 玩法种类::独胆;
            p.码数 = 到整数(组[1]);
            break;
        }
        结果.找到 = true;
        return 结果;
    }
    return 结果;
}

} // namespace k3
