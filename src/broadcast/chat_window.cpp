// Delivery into one chat window: focus, then paste and send each segment.
#include "broadcast/chat_window.h"

#include "broadcast/chat_classes.h"
#include "text/split.h"

#include <vector>

namespace k3 {

类_聊天窗口::类_聊天窗口(桌面接口 桌面) : 桌面_(桌面) {}

窗口标识 类_聊天窗口::按标题查找(const std::string& 标题) {
    窗口句柄 = 查找QQ窗口(标题);
    return 窗口句柄;
}

void 类_聊天窗口::置句柄(窗口标识 句柄) {
    窗口句柄 = 句柄;
}

窗口标识 类_聊天窗口::查找QQ窗口(const std::string& 标题) {
    for (const 顶层窗口& 窗口 : 桌面_.窗口.枚举顶层窗口()) {
        if (窗口.类名 == QQ窗口类名 && 窗口.标题 == 标题) {
            return 窗口.句柄;
        }
    }
    return 0;
}

// A window that is gone holds no keyboard, so the one question covers both.
bool 类_聊天窗口::仍在前台() {
    return 窗口句柄 != 0 && 桌面_.窗口.是前台窗口(窗口句柄);
}

// Every chord is checked against the foreground first: keys meant for the chosen chat window
// must never land in a window the user did not choose.
bool 类_聊天窗口::按键(std::initializer_list<std::uint8_t> 键, int 之后等待毫秒) {
    if (!仍在前台()) {
        return false;
    }
    桌面_.键盘.按键组合(std::span<const std::uint8_t>(键.begin(), 键.size()));
    桌面_.等待器.等待(之后等待毫秒);
    return true;
}

bool 类_聊天窗口::发送文本(const std::string& 文本) {
    if (窗口句柄 == 0 || !桌面_.窗口.是窗口(窗口句柄)) {
        return false;
    }
    桌面_.窗口.置顶(窗口句柄);
    桌面_.等待器.等待(100);
    桌面_.窗口.置前台(窗口句柄);
    桌面_.等待器.等待(400);
    if (!仍在前台()) {
        return false;
    }
    using namespace 虚拟键;
    for (const std::string& 段 : 分割文本(文本, 消息分隔标记)) {
        const std::optional<std::string> 原文本 = 桌面_.剪贴板.取文本();
        桌面_.剪贴板.置待取文本(段);
        桌面_.等待器.等待(10);
        // The user's text goes back only once the segment was fetched, or the paste would
        // read the user's text instead. A segment nobody fetched gets no send key: the window
        // may yet paste, and what it would then send is the user's clipboard.
        const bool 已粘贴 = 按键({控制, 字母V}, 50) && 桌面_.剪贴板.等待取走(剪贴板取走最长毫秒);
        桌面_.剪贴板.置文本(原文本.value_or(std::string()));
        if (!已粘贴 || !按键({控制, 回车}, 100) || !按键({回车}, 50) || !按键({控制, 字母A}, 50) ||
            !按键({退格}, 50)) {
            return false;
        }
    }
    return true;
}

void 类_聊天窗口::隐藏() {
    桌面_.窗口.显示窗口(窗口句柄, false);
}

void 类_聊天窗口::显示() {
    桌面_.窗口.显示窗口(窗口句柄, true);
}

} // namespace k3
