// The settings file as plain bytes on disk: GBK text, CR LF lines, Windows profile-file rules.
#pragma once

#include "platform/ini.h"

namespace k3 {

class 类_INI文件 final : public 类_配置文件 {
public:
    std::string 读文本(const std::string& 路径, std::string_view 节, std::string_view 键,
                       std::string_view 默认) override;
    bool 写文本(const std::string& 路径, std::string_view 节, std::string_view 键,
                std::string_view 值) override;
    bool 隐藏(const std::string& 路径) override;
};

} // namespace k3
