// Splitting and replacing on UTF-8 texts.
#include "text/split.h"

#include "text/utf8.h"

namespace k3 {

// A separator is never found across the bytes of one character.
std::size_t 查找分隔符(std::string_view 文本, std::string_view 分隔符, std::size_t 起点) {
    for (std::size_t 位置 = 文本.find(分隔符, 起点); 位置 != std::string_view::npos;
         位置 = 文本.find(分隔符, 位置 + 1)) {
        if (!是UTF8后续字节(文本[位置])) {
            return 位置;
        }
    }
    return std::string_view::npos;
}

std::vector<std::string> 分割文本(std::string_view 文本, std::string_view 分隔符) {
    std::vector<std::string> 部分;
    逐段(文本, 分隔符, [&部分](std::string_view 段) {
        部分.emplace_back(段);
        return true;
    });
    return 部分;
}

std::vector<std::string> 分行(std::string_view 文本) {
    std::vector<std::string> 行表 = 分割文本(文本, "\n");
    for (std::string& 行 : 行表) {
        if (!行.empty() && 行.back() == '\r') {
            行.pop_back();
        }
    }
    return 行表;
}

std::string_view 去空白(std::string_view 文本) {
    const auto 起 = 文本.find_first_not_of(" \t\r\n");
    if (起 == std::string_view::npos) {
        return {};
    }
    const auto 止 = 文本.find_last_not_of(" \t\r\n");
    return 文本.substr(起, 止 - 起 + 1);
}

std::string 替换文本(std::string_view 文本, std::string_view 旧, std::string_view 新) {
    if (旧.empty()) {
        return std::string(文本);
    }
    std::string 结果;
    结果.reserve(文本.size());
    std::size_t 起点 = 0;
    for (;;) {
        const std::size_t 位置 = 查找分隔符(文本, 旧, 起点);
        if (位置 == std::string_view::npos) {
            结果.append(文本.substr(起点));
            return 结果;
        }
        结果.append(文本.substr(起点, 位置 - 起点));
        结果.append(新);
        起点 = 位置 + 旧.size();
    }
}

} // namespace k3
