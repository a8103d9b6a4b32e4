// Reading and writing the group-send settings.
#include "broadcast/group_send_settings.h"

#include "broadcast/chat_classes.h"
#include "text/split.h"

namespace k3 {
namespace {

// No stored value can hold this byte, so it tells a missing key from an empty value.
constexpr std::string_view 缺失 = "\x01";

std::string 转义(const std::string& 文本) {
    std::string 结果 = "\"";
    for (char 字符 : 文本) {
        switch (字符) {
        case '\\':
            结果 += "\\\\";
            break;
        case '\r':
            结果 += "\\r";
            break;
        case '\n':
            结果 += "\\n";
            break;
        case '"':
            结果 += "\\q";
            break;
        default:
            结果 += 字符;
        }
    }
    // The quotes keep blanks at either end, which the file would otherwise drop.
    return 结果 + "\"";
}

// The escaped text holds no quote of its own, so enclosing quotes that a file reader left in
// place can be told apart and dropped.
std::string 反转义(std::string_view 文本) {
    if (文本.size() >= 2 && 文本.front() == '"' && 文本.back() == '"') {
        文本 = 文本.substr(1, 文本.size() - 2);
    }
    std::string 结果;
    for (std::size_t i = 0; i < 文本.size(); ++i) {
        if (文本[i] == '\\' && i + 1 < 文本.size()) {
            const char 下 = 文本[++i];
            结果 += 下 == 'r' ? '\r' : 下 == 'n' ? '\n' : 下 == 'q' ? '"' : 下;
        } else {
            结果 += 文本[i];
        }
    }
    return 结果;
}

std::string_view 首行(std::string_view 文本) {
    return 文本.substr(0, 文本.find_first_of("\r\n"));
}

// A file reader drops blanks at either end of a value and one pair of enclosing quotes; a line
// that would lose either is quoted once more, so that it reads back as it was written.
std::string 原样单行(std::string_view 行) {
    const bool 带引号 =
        行.size() >= 2 && (行.front() == '"' || 行.front() == '\'') && 行.back() == 行.front();
    std::string 结果;
    const bool 加引号 = 去空白(行).size() != 行.size() || 带引号;
    if (加引号) {
        结果 += '"';
    }
    结果 += 行;
    if (加引号) {
        结果 += '"';
    }
    return 结果;
}

} // namespace

std::string 读结束语(类_配置文件& 配置, const 群发设置位置& 位置) {
    const std::string 短 = 配置.读文本(位置.路径, 位置.节, 结束语键, 默认结束语);
    const std::string 全文 = 配置.读文本(位置.路径, 位置.节, 结束语全文键, 缺失);
    if (全文 != 缺失) {
        std::string 长 = 反转义(全文);
        // A first line changed by hand, or by a build that knew nothing of the full text, means
        // the full text is stale.
        if (首行(长) == 短) {
            return 长;
        }
    }
    return 短;
}

void 写结束语(类_配置文件& 配置, const 群发设置位置& 位置, const std::string& 文本) {
    // The first line stays under the old key, so older readers of the file find what they did.
    // One replacement of the file, so that a program killed while saving keeps the two alike.
    const std::string 短 = 原样单行(首行(文本));
    const std::string 全文 = 转义(文本);
    配置.写多项(位置.路径, 位置.节, {{结束语键, 短}, {结束语全文键, 全文}});
}

bool 读带上开奖号(类_配置文件& 配置, const 群发设置位置& 位置) {
    return 配置.读文本(位置.路径, 位置.节, 带上开奖号键, "真") == "真";
}

void 写带上开奖号(类_配置文件& 配置, const 群发设置位置& 位置, bool 带上) {
    配置.写文本(位置.路径, 位置.节, 带上开奖号键, 带上 ? "真" : "假");
}

bool 读只在开奖后(类_配置文件& 配置, const 群发设置位置& 位置) {
    return 配置.读文本(位置.路径, 位置.节, 只在开奖后键, "假") == "真";
}

void 写只在开奖后(类_配置文件& 配置, const 群发设置位置& 位置, bool 只在开奖后) {
    配置.写文本(位置.路径, 位置.节, 只在开奖后键, 只在开奖后 ? "真" : "假");
}

std::vector<记住的目标> 读群发目标(类_配置文件& 配置, const 群发设置位置& 位置) {
    std::vector<记住的目标> 目标;
    for (const std::string& 行 :
         分割文本(反转义(配置.读文本(位置.路径, 位置.节, 群发目标键, "")), "\n")) {
        const std::size_t 分隔 = 行.find('\t');
        if (分隔 != std::string::npos && 分隔 > 0 && 分隔 + 1 < 行.size()) {
            目标.push_back({行.substr(0, 分隔), 行.substr(分隔 + 1)});
        }
    }
    return 目标;
}

void 写群发目标(类_配置文件& 配置, const 群发设置位置& 位置, const std::vector<记住的目标>& 目标) {
    std::string 文本;
    for (const 记住的目标& 一个 : 目标) {
        文本 += 一个.类名 + '\t' + 一个.标题 + '\n';
    }
    配置.写文本(位置.路径, 位置.节, 群发目标键, 转义(文本));
}

std::vector<std::string> 读聊天窗口类名表(类_配置文件& 配置, const 群发设置位置& 位置) {
    return 解析聊天窗口类名表(配置.读文本(位置.路径, 位置.节, 聊天窗口类名键, ""));
}

} // namespace k3
