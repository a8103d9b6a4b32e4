// A settings file kept in memory: one map per path, names compared exactly.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/ini.h"

namespace k3::fakes {

class 类_内存配置 final : public 类_配置文件 {
public:
    using 键名 = std::tuple<std::string, std::string, std::string>;

    std::string 读文本(const std::string& 路径, std::string_view 节, std::string_view 键,
                       std::string_view 默认) override {
        const auto 项 = 值表.find({路径, std::string(节), std::string(键)});
        return 项 == 值表.end() ? std::string(默认) : 项->second;
    }
    bool 写多项(const std::string& 路径, std::string_view 节,
                std::initializer_list<配置项> 项) override {
        ++写入次数;
        for (const auto& [键, 值] : 项) {
            值表[{路径, std::string(节), std::string(键)}] = std::string(值);
        }
        return true;
    }
    bool 隐藏(const std::string& 路径) override {
        已隐藏 = 路径;
        return true;
    }

    std::map<键名, std::string> 值表;
    std::string 已隐藏;
    int 写入次数 = 0; // replacements of a file, each of one or more keys
};

} // namespace k3::fakes
