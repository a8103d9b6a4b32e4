// Top-level windows of an X11 display, read through XCB so that a whole listing costs about one
// round trip.
#pragma once

#include "platform/desktop.h"

#include <xcb/xcb.h>

namespace k3 {

class 类_X11桌面窗口 final : public 类_桌面窗口 {
public:
    // Connects to the named display, or to $DISPLAY when none is named.
    explicit 类_X11桌面窗口(const char* 显示名 = nullptr);
    ~类_X11桌面窗口() override;

    bool 已连接() const { return 连接_ != nullptr; }

    // The window manager's client list when a live EWMH window manager runs, else the root's
    // children.
    std::vector<顶层窗口> 枚举顶层窗口() override;
    std::string 取标题(窗口标识 句柄) override;
    bool 是窗口(窗口标识 句柄) override;
    void 置顶(窗口标识 句柄) override;
    // _NET_ACTIVE_WINDOW when a window manager runs, else raise and input focus.
    void 置前台(窗口标识 句柄) override;
    // Whether the keyboard focus is the window or lies inside it.
    bool 是前台窗口(窗口标识 句柄) override;
    void 显示窗口(窗口标识 句柄, bool 显示) override;

private:
    struct 原子表 {
        xcb_atom_t 客户列表 = 0, 窗口名 = 0, UTF8串 = 0, 活动窗口 = 0, 管理器检查 = 0;
    };

    bool 有窗口管理器();
    std::vector<xcb_window_t> 顶层句柄();
    void 丢弃事件();

    xcb_connection_t* 连接_ = nullptr;
    xcb_window_t 根_ = 0;
    原子表 原子_;
};

} // namespace k3
