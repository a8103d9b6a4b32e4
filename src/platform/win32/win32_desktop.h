// The desktop on Windows: top-level windows, key chords and the clipboard.
#pragma once

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"

struct HWND__; // the type HWND points to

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

// The clipboard keeps its own copy of a text put with 置文本, so that text outlives this object
// and the program. A text put with 置待取文本 is offered by a hidden window of this object and
// handed over only when a program asks for it: that request is how the paste is known to have
// read it. The window belongs to the constructing thread, which alone may use this object and
// whose message loop hands a pending text over and brings the word that it was fetched. Every
// operation tries the clipboard once: another program may hold it open for a moment, and the
// caller tries again later rather than this thread waiting.
class 类_Win32剪贴板 final : public 类_剪贴板 {
public:
    类_Win32剪贴板();
    ~类_Win32剪贴板() override;

    std::optional<std::string> 取文本() override;
    void 置文本(const std::string& 文本) override;
    // The formats held in global memory; pictures come along as device-independent bitmaps,
    // which the system turns back into the others on request.
    std::optional<剪贴板内容> 取全部() override;
    bool 置全部(const 剪贴板内容& 内容) override;
    bool 置待取文本(const std::string& 文本, std::function<void()> 取走后) override;
    bool 归本程序() override;

private:
    struct 窗口过程;
    // 无: the last text was put for good. 未取: the pending text is gone unfetched.
    enum class 待取状态 { 无, 待取, 已取, 未取 };

    HWND__* 所有者_ = nullptr;
    std::string 待取文本_; // in the ANSI code page, as it goes on the clipboard
    待取状态 状态_ = 待取状态::无;
    std::function<void()> 取走后_;
};

} // namespace k3
