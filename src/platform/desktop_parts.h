// The desktop of the system the program runs on: its windows, keyboard, clipboard and timers.
#pragma once

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

#include <memory>

namespace k3 {

struct 桌面部件 {
    std::unique_ptr<类_桌面窗口> 窗口;
    std::unique_ptr<类_键盘> 键盘;
    std::unique_ptr<类_剪贴板> 剪贴板;
    std::unique_ptr<类_计时器> 计时器;
};

// One of each for this system. The Qt application must exist already: the timers run on its
// event loop, and on X11 the clipboard goes through it.
桌面部件 新建桌面部件();

} // namespace k3
