// The list of chat-window classes.
#include "broadcast/chat_classes.h"

#include "text/split.h"

#include <algorithm>

namespace k3 {

std::vector<std::string> 默认聊天窗口类名表() {
    std::vector<std::string> 表{std::string(QQ窗口类名), std::string(微信窗口类名)};
#ifndef _WIN32
    表.emplace_back(Linux版QQ类名);
#endif
    return 表;
}

std::vector<std::string> 解析聊天窗口类名表(std::string_view 文本) {
    std::vector<std::string> 表;
    // A full-width comma is what a Chinese input method types for ",".
    for (const std::string& 段 : 分割文本(替换文本(文本, "，", ","), ",")) {
        const std::string 名(去空白(段));
        if (!名.empty() && std::ranges::find(表, 名) == 表.end()) {
            表.push_back(名);
        }
    }
    return 表.empty() ? 默认聊天窗口类名表() : 表;
}

bool 是聊天窗口类名(std::string_view 类名, const std::vector<std::string>& 类名表) {
    return std::ranges::find(类名表, 类名) != 类名表.end();
}

} // namespace k3
