// One chat window that a text is typed into through the clipboard and the messenger's send keys.
#pragma once

#include "broadcast/desktop_access.h"

#include <string>

namespace k3 {

// The marker that cuts a text into separate messages.
inline constexpr std::string_view 消息分隔标记 = "|*|";

// How long a pasted segment may stay unfetched before the clipboard gets its text back.
inline constexpr int 剪贴板取走最长毫秒 = 1000;

class 类_聊天窗口 {
public:
    explicit 类_聊天窗口(桌面接口 桌面);

    // Finds the QQ window of that title and keeps it.
    窗口标识 按标题查找(const std::string& 标题);
    void 置句柄(窗口标识 句柄);
    // The first top-level window of class "TXGuiFoundation" with exactly this title; 0 if none.
    窗口标识 查找QQ窗口(const std::string& 标题);
    // Brings the window forward and sends each marker-separated segment of the text as a
    // message of its own. Gives false, and sends no further key, as soon as the window is gone
    // or is not the one with the keyboard; the clipboard's text is the user's again afterwards.
    bool 发送文本(const std::string& 文本);
    void 隐藏();
    void 显示();

    窗口标识 窗口句柄 = 0;

private:
    bool 仍在前台();
    bool 按键(std::initializer_list<std::uint8_t> 键, int 之后等待毫秒);

    桌面接口 桌面_;
};

} // namespace k3
