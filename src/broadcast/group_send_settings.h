// The group-send window's settings: the closing text, whether the draw line goes before it, the
// window classes it lists, whether only new draws are sent, and the targets the user checked.
#pragma once

#include "platform/ini.h"

#include <string>
#include <string_view>
#include <vector>

namespace k3 {

inline constexpr std::string_view 结束语键 = "群发结束语";
// The whole closing text, line breaks escaped, beside the first line under 结束语键: a profile
// file keeps one line per value, so a text written unchanged would come back cut to its first.
// It counts only while its first line is what 结束语键 holds.
inline constexpr std::string_view 结束语全文键 = "群发结束语全文";
inline constexpr std::string_view 默认结束语 = "这里添加你的结束语……";
inline constexpr std::string_view 带上开奖号键 = "带上开奖号";
// The chat-window classes as one line of comma-separated names.
inline constexpr std::string_view 聊天窗口类名键 = "聊天窗口类名";
inline constexpr std::string_view 只在开奖后键 = "只在开奖后群发";
// The checked targets, one "class<TAB>title" line each, escaped as the full closing text is.
inline constexpr std::string_view 群发目标键 = "群发目标";

// A chat window the user checked, known again by its title and class.
struct 记住的目标 {
    std::string 类名;
    std::string 标题;
    auto operator<=>(const 记住的目标&) const = default;
};

// Where the settings live: the file and the section named after the program.
struct 群发设置位置 {
    std::string 路径;
    std::string 节;
};

// The stored closing text with every line; a file written before the full text was kept, or
// whose 结束语键 was changed since, gives what 结束语键 holds, and one without either key gives
// 默认结束语.
std::string 读结束语(类_配置文件& 配置, const 群发设置位置& 位置);
void 写结束语(类_配置文件& 配置, const 群发设置位置& 位置, const std::string& 文本);

// True when 带上开奖号键 is missing or holds "真".
bool 读带上开奖号(类_配置文件& 配置, const 群发设置位置& 位置);
void 写带上开奖号(类_配置文件& 配置, const 群发设置位置& 位置, bool 带上);

// True only when 只在开奖后键 holds "真".
bool 读只在开奖后(类_配置文件& 配置, const 群发设置位置& 位置);
void 写只在开奖后(类_配置文件& 配置, const 群发设置位置& 位置, bool 只在开奖后);

// The targets in the order written; a line without a class, or a file without the key, gives
// none of its own.
std::vector<记住的目标> 读群发目标(类_配置文件& 配置, const 群发设置位置& 位置);
void 写群发目标(类_配置文件& 配置, const 群发设置位置& 位置, const std::vector<记住的目标>& 目标);

// The classes under 聊天窗口类名键, read as 解析聊天窗口类名表 reads them; the defaults when the
// key is missing or names no class. Only the user writes this key.
std::vector<std::string> 读聊天窗口类名表(类_配置文件& 配置, const 群发设置位置& 位置);

} // namespace k3
