// The settings file as plain bytes on disk: GBK text, CR LF lines, Windows profile-file rules.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/ini.h"

namespace k3 {

// Read as the user may have saved it: GBK, or UTF-8 with or without a byte-order mark (what
// Notepad writes); written back as GBK. A symbolic link is written through to its file; a file
// marked read-only, or anything that is not a regular file, is never replaced.
class 类_INI文件 final : public 类_配置文件 {
public:
    // `只读提示` hears, once for the life of this object, the message for the user the first
    // time a write is refused because the file is marked read-only.
    explicit 类_INI文件(std::function<void(const std::string&)> 只读提示 = {})
        : 只读提示_(std::move(只读提示)) {}

    std::string 读文本(const std::string& 路径, std::string_view 节, std::string_view 键,
                       std::string_view 默认) override;
    bool 写多项(const std::string& 路径, std::string_view 节,
                std::initializer_list<配置项> 项) override;
    bool 隐藏(const std::string& 路径) override;

private:
    std::function<void(const std::string&)> 只读提示_;
    bool 已提示只读_ = false;
    std::set<std::string> 已清理_; // files whose stale temporaries have been removed
};

// The message 只读提示 hears.
inline constexpr std::string_view 配置只读消息 =
    "配置文件“配置.ini”是只读的，设置的更改不会保存。去掉它的只读属性后，更改才能保存。";

// The settings file's bytes as GBK: a UTF-8 file (marked by a byte-order mark, or valid UTF-8
// with characters beyond ASCII) is converted, anything else taken as GBK already.
std::string 配置字节转GBK(std::string_view 字节);

} // namespace k3
