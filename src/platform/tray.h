// The desktop's notification area: an icon with a tooltip, and short notices beside it.
#pragma once

#include <string_view>

namespace k3 {

class 类_托盘 {
public:
    类_托盘() = default;
    virtual ~类_托盘() = default;
    类_托盘(const 类_托盘&) = delete;
    类_托盘& operator=(const 类_托盘&) = delete;

    // True while the desktop has a notification area. The icon goes into an area that appears
    // later by itself.
    virtual bool 可用() = 0;
    // The icon's tooltip, kept for it while there is no area.
    virtual void 置提示(std::string_view 文本) = 0;
    // A notice that goes away by itself; it takes no focus and waits for nothing. Nothing happens
    // when the area is missing.
    virtual void 通知(std::string_view 标题, std::string_view 正文) = 0;
};

} // namespace k3
