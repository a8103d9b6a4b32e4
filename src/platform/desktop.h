// The desktop's top-level windows as the broadcast sees them: listing, titles and focus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3 {

// A top-level window's handle; 0 names no window.
using 窗口标识 = std::uint32_t;

// One top-level window as the enumeration met it.
struct 顶层窗口 {
    窗口标识 句柄 = 0;
    std::string 标题; // UTF-8, cut as a 255-byte buffer cuts it
    std::string 类名;
};

// Top-level windows of the desktop the program runs on.
class 类_桌面窗口 {
public:
    类_桌面窗口() = default;
    类_桌面窗口(const 类_桌面窗口&) = delete;
    类_桌面窗口& operator=(const 类_桌面窗口&) = delete;
    virtual ~类_桌面窗口() = default;

    // Every top-level window with its title and class name, in the desktop's order. A window
    // that vanishes while being listed is left out.
    virtual std::vector<顶层窗口> 枚举顶层窗口() = 0;

    // The window's current title, cut like the listed ones; empty when it is gone.
    virtual std::string 取标题(窗口标识 句柄) = 0;

    // Whether the handle still names a window.
    virtual bool 是窗口(窗口标识 句柄) = 0;

    // Brings the window to the top of the stacking order.
    virtual void 置顶(窗口标识 句柄) = 0;

    // Asks for the window to become the foreground window with the keyboard.
    virtual void 置前台(窗口标识 句柄) = 0;

    // Whether the window is the one that now receives the keyboard.
    virtual bool 是前台窗口(窗口标识 句柄) = 0;

    // Shows or hides the window.
    virtual void 显示窗口(窗口标识 句柄, bool 显示) = 0;
};

} // namespace k3
