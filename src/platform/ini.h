// The settings file: one INI file read and written with the rules of Windows profile files.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace k3 {

struct 配置项 {
    std::string_view 键;
    std::string_view 值;
};

class 类_配置文件 {
public:
    类_配置文件() = default;
    virtual ~类_配置文件() = default;
    类_配置文件(const 类_配置文件&) = delete;
    类_配置文件& operator=(const 类_配置文件&) = delete;

    // The value of `键` in section `节` of the file at `路径`; `默认` when the file, the section or
    // the key is missing or the file cannot be read. Section and key names compare without regard
    // to ASCII case; blanks around the value and one pair of enclosing quotes are dropped.
    virtual std::string 读文本(const std::string& 路径, std::string_view 节, std::string_view 键,
                               std::string_view 默认) = 0;

    // Sets `键` to `值`, creating the file, the section or the key when missing. False when the
    // file cannot be written.
    bool 写文本(const std::string& 路径, std::string_view 节, std::string_view 键,
                std::string_view 值) {
        return 写多项(路径, 节, {{键, 值}});
    }

    // Sets every key of `项` in one replacement of the file: all of them or, when that fails,
    // none.
    virtual bool 写多项(const std::string& 路径, std::string_view 节,
                        std::initializer_list<配置项> 项) = 0;

    // Sets the file's attributes to hidden where the system has such attributes, so that no other
    // mark (read-only) stays; false when that failed.
    virtual bool 隐藏(const std::string& 路径) = 0;
};

} // namespace k3
