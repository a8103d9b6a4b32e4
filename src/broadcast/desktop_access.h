// What of the desktop the chat-window automation uses, handed down as one bundle.
#pragma once

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace k3 {

struct 桌面接口 {
    类_桌面窗口& 窗口;
    类_键盘& 键盘;
    类_剪贴板& 剪贴板;
    类_计时器& 计时器;
};

} // namespace k3
