// XTest key chords, with Xlib errors trapped while they are sent.
#include "platform/x11/x11_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace k3 {
namespace {

// Xlib reports errors through one process-wide handler; while a chord is sent a trap counts
// them instead of letting the default handler end the program.
int 错误数 = 0;

int 记下错误(Display*, XErrorEvent*) {
    ++错误数;
    return 0;
}

KeySym 键符号(std::uint8_t 虚拟键码) {
    switch (虚拟键码) {
    case 虚拟键::退格:
        return XK_BackSpace;
    case 虚拟键::回车:
        return XK_Return;
    case 虚拟键::控制:
        return XK_Control_L;
    default:
        break;
    }
    if (虚拟键码 >= '0' && 虚拟键码 <= '9') {
        return XK_0 + (虚拟键码 - '0');
    }
    if (虚拟键码 >= 'A' && 虚拟键码 <= 'Z') {
        return XK_a + (虚拟键码 - 'A');
    }
    return NoSymbol;
}

} // namespace

类_X11键盘::类_X11键盘(const char* 显示名) {
    Display* 显示 = XOpenDisplay(显示名);
    if (显示 == nullptr) {
        return;
    }
    int 事件基, 错误基, 主版本, 次版本;
    if (!XTestQueryExtension(显示, &事件基, &错误基, &主版本, &次版本)) {
        XCloseDisplay(显示);
        return;
    }
    显示_ = 显示;
}

类_X11键盘::~类_X11键盘() {
    if (显示_ != nullptr) {
        XCloseDisplay(显示_);
    }
}

void 类_X11键盘::按键组合(std::span<const std::uint8_t> 键) {
    if (显示_ == nullptr) {
        return;
    }
    std::vector<KeyCode> 键码;
    for (std::uint8_t 虚拟键码 : 键) {
        const KeySym 符号 = 键符号(虚拟键码);
        const KeyCode 码 = 符号 == NoSymbol ? 0 : XKeysymToKeycode(显示_, 符号);
        if (码 == 0) {
            return;
        }
        键码.push_back(码);
    }
    XSync(显示_, False);
    错误数 = 0;
    const XErrorHandler 原处理 = XSetErrorHandler(记下错误);
    for (KeyCode 码 : 键码) {
        XTestFakeKeyEvent(显示_, 码, True, CurrentTime);
    }
    for (KeyCode 码 : 键码) {
        XTestFakeKeyEvent(显示_, 码, False, CurrentTime);
    }
    XSync(显示_, False);
    XSetErrorHandler(原处理);
}

} // namespace k3
