// The desktop on Windows: top-level windows, key chords, the clipboard and plain sleeps.
#pragma once

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/waiter.h"

namespace k3 {

class 类_Win32桌面窗口 final : public 类_桌面窗口 {
public:
    std::vector<顶层窗口> 枚举顶层窗口() override;
    std::string 取标题(窗口标识 句柄) override;
    bool 是窗口(窗口标识 句柄) override;
    void 置顶(窗口标识 句柄) override;
    void 置前台(窗口标识 句柄) override;
    bool 是前台窗口(窗口标识 句柄) override;
    void 显示窗口(窗口标识 句柄, bool 显示) override;
};

class 类_Win32键盘 final : public 类_键盘 {
public:
    void 按键组合(std::span<const std::uint8_t> 键) override;
};

// The clipboard keeps its own copy of the text, so nothing needs to wait for a paste.
class 类_Win32剪贴板 final : public 类_剪贴板 {
public:
    std::optional<std::string> 取文本() override;
    void 置文本(const std::string& 文本) override;
    bool 等待取走(int) override { return true; }
};

class 类_Win32等待 final : public 类_等待 {
public:
    void 等待(int 毫秒) override;
};

} // namespace k3
