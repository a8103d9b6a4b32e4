// Reading and writing the settings file. The file is handled as GBK bytes so that whatever else
// it holds survives a write unchanged; names and values are converted at this boundary only.
#include "platform/ini_file.h"

#include <optional>
#include <vector>

#include "platform/file.h"
#include "text/gbk.h"
#include "text/split.h"
#include "text/utf8.h"

namespace k3 {

namespace {

bool 是前导字节(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

char 小写(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares two GBK texts, folding ASCII case but never touching the second byte of a
// double-byte character (which may fall in the ASCII letter range).
bool 名称相等(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto c = static_cast<unsigned char>(a[i]);
        if (是前导字节(c) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) {
                return false;
            }
            ++i;
        } else if (小写(a[i]) != 小写(b[i])) {
            return false;
        }
    }
    return true;
}

// Position of the first single-byte `字符` that is not the second byte of a GBK character.
std::size_t 查找字符(std::string_view 行, char 字符) {
    for (std::size_t i = 0; i < 行.size(); ++i) {
        const auto c = static_cast<unsigned char>(行[i]);
        if (是前导字节(c)) {
            ++i;
        } else if (行[i] == 字符) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The section name of a "[name]" line.
std::optional<std::string_view> 节名(std::string_view 行) {
    行 = 去空白(行);
    if (行.empty() || 行.front() != '[') {
        return std::nullopt;
    }
    const std::size_t 终点 = 查找字符(行, ']');
    if (终点 == std::string_view::npos) {
        return std::nullopt;
    }
    return 去空白(行.substr(1, 终点 - 1));
}

struct 键值行 {
    std::string_view 键;
    std::string_view 值;
};

std::optional<键值行> 拆键值(std::string_view 行) {
    const std::string_view 去后 = 去空白(行);
    if (去后.empty() || 去后.front() == ';') {
        return std::nullopt;
    }
    const std::size_t 等号 = 查找字符(去后, '=');
    if (等号 == std::string_view::npos) {
        return std::nullopt;
    }
    return 键值行{去空白(去后.substr(0, 等号)), 去空白(去后.substr(等号 + 1))};
}

// Far more than any settings file holds; a larger one is not read, so that no file can make the
// program hold more.
constexpr std::size_t 配置上限 = 4u * 1024u * 1024u;

bool 是UTF8文本(std::string_view 字节) {
    bool 有多字节 = false;
    while (!字节.empty()) {
        const std::size_t 长 = UTF8序列长度(字节);
        if (长 == 0) {
            return false;
        }
        有多字节 = 有多字节 || 长 > 1;
        字节.remove_prefix(长);
    }
    return 有多字节;
}

std::optional<std::string> 读配置(const std::string& 路径) {
    auto 字节 = 读普通文件(路径, 配置上限);
    if (字节) {
        *字节 = 配置字节转GBK(*字节);
    }
    return 字节;
}

// Sets the key in the GBK lines: in place where the section has it, else at the end of the
// section, else in a new section at the end.
void 置键(std::vector<std::string>& 行表, const std::string& 节GBK, const std::string& 键GBK,
          const std::string& 值GBK) {
    const std::string 新行 = 键GBK + "=" + 值GBK;
    std::optional<std::size_t> 节开始;
    std::size_t 插入处 = 0; // after the last non-blank line of the section
    bool 已写 = false;
    for (std::size_t i = 0; i < 行表.size() && !已写; ++i) {
        if (const auto 名 = 节名(行表[i])) {
            if (节开始) {
                break;
            }
            if (名称相等(*名, 节GBK)) {
                节开始 = i;
                插入处 = i + 1;
            }
            continue;
        }
        if (!节开始) {
            continue;
        }
        if (!去空白(行表[i]).empty()) {
            插入处 = i + 1;
        }
        const auto 项 = 拆键值(行表[i]);
        if (项 && 名称相等(项->键, 键GBK)) {
            行表[i] = 新行;
            已写 = true;
        }
    }
    if (!已写) {
        if (节开始) {
            行表.insert(行表.begin() + static_cast<std::ptrdiff_t>(插入处), 新行);
        } else {
            while (!行表.empty() && 去空白(行表.back()).empty()) {
                行表.pop_back();
            }
            if (!行表.empty()) {
                行表.emplace_back();
            }
            行表.push_back("[" + 节GBK + "]");
            行表.push_back(新行);
        }
    }
}

} // namespace

std::string 配置字节转GBK(std::string_view 字节) {
    constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";
    if (字节.starts_with(字节序标记)) {
        return 转GBK(字节.substr(字节序标记.size()));
    }
    // GBK text of a few Chinese characters is practically never valid UTF-8 as well.
    return 是UTF8文本(字节) ? 转GBK(字节) : std::string(字节);
}

std::string 类_INI文件::读文本(const std::string& 路径, std::string_view 节, std::string_view 键,
                               std::string_view 默认) {
    const auto 内容 = 读配置(路径);
    if (!内容) {
        return std::string(默认);
    }
    const std::string 节GBK = 转GBK(节);
    const std::string 键GBK = 转GBK(键);
    bool 在节内 = false;
    for (const std::string& 行 : 分行(*内容)) {
        if (const auto 名 = 节名(行)) {
            在节内 = 名称相等(*名, 节GBK);
            continue;
        }
        if (!在节内) {
            continue;
        }
        const auto 项 = 拆键值(行);
        if (!项 || !名称相等(项->键, 键GBK)) {
            continue;
        }
        std::string_view 值 = 项->值;
        if (值.size() >= 2 && (值.front() == '"' || 值.front() == '\'') &&
            值.back() == 值.front()) {
            值 = 值.substr(1, 值.size() - 2);
        }
        return 转UTF8(值);
    }
    return std::string(默认);
}

bool 类_INI文件::写多项(const std::string& 路径, std::string_view 节,
                        std::initializer_list<配置项> 项) {
    // The link stays a link: the file it names is the one replaced.
    const std::string 文件 = 链接终点(路径);
    if (已清理_.insert(文件).second) {
        清除残留临时文件(文件);
    }
    if (是只读文件(文件)) {
        if (!已提示只读_ && 只读提示_) {
            已提示只读_ = true;
            只读提示_(std::string(配置只读消息));
        }
        return false;
    }
    const auto 旧内容 = 读配置(文件);
    if (!旧内容 && 路径存在(文件)) {
        return false; // a file that is there but cannot be read is never replaced by a new one
    }
    std::vector<std::string> 行表 = 旧内容 ? 分行(*旧内容) : std::vector<std::string>{};
    const std::string 节GBK = 转GBK(节);
    for (const auto& [键, 值] : 项) {
        置键(行表, 节GBK, 转GBK(键), 转GBK(值));
    }
    std::string 内容;
    for (const std::string& 行 : 行表) {
        内容 += 行;
        内容 += "\r\n";
    }
    return 原子写文件(文件, 内容);
}

bool 类_INI文件::隐藏(const std::string& 路径) {
    return 隐藏文件(路径);
}

} // namespace k3
