// Finding a window by its title through Xlib and typing into it through XTest.
#include "tests/update/box_keys.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace k3::测试 {
namespace {

// Returns empty text when the window has no such title or has it in another type. The length limit
// counts 32-bit units, so up to 4096 bytes of title are read.
std::string 标题(Display* d, Window w) {
    const Atom 网名 = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom 类型 = None;
    int 格式 = 0;
    unsigned long 个数 = 0, 余下 = 0;
    unsigned char* 数据 = nullptr;
    std::string 结果;
    if (XGetWindowProperty(d, w, 网名, 0, 1024, False, utf8, &类型, &格式, &个数, &余下, &数据) ==
            Success &&
        数据 != nullptr && 类型 == utf8 && 格式 == 8) {
        结果.assign(reinterpret_cast<char*>(数据), 个数);
    }
    // Xlib allocated the buffer, so it is freed whether or not the checks above passed.
    if (数据 != nullptr) {
        XFree(数据);
    }
    return 结果;
}

// Returns -1, which matches no real process, when the window does not state its process id.
long 进程号(Display* d, Window w) {
    const Atom 原子 = XInternAtom(d, "_NET_WM_PID", False);
    Atom 类型 = None;
    int 格式 = 0;
    unsigned long 个数 = 0, 余下 = 0;
    unsigned char* 数据 = nullptr;
    long 结果 = -1;
    if (XGetWindowProperty(d, w, 原子, 0, 1, False, XA_CARDINAL, &类型, &格式, &个数, &余下,
                           &数据) == Success &&
        数据 != nullptr && 类型 == XA_CARDINAL && 格式 == 32 && 个数 == 1) {
        // Xlib hands over format 32 data as an array of long, even where long has 64 bits, so
        // reading it through a 32-bit type would be wrong.
        结果 = *reinterpret_cast<long*>(数据);
    }
    if (数据 != nullptr) {
        XFree(数据);
    }
    return 结果;
}

// Top-level windows are children of the root, or of a window manager's frame one level down.
Window 找窗口(Display* d, Window 父, const std::string& 要的, pid_t 进程, int 深度) {
    Window 根 = 0, 上级 = 0;
    Window* 子 = nullptr;
    unsigned int 个数 = 0;
    // A zero status means the parent could not be queried, for instance because it has just
    // closed; it is treated as having no match.
    if (XQueryTree(d, 父, &根, &上级, &子, &个数) == 0) {
        return 0;
    }
    Window 找到 = 0;
    for (unsigned int i = 0; i < 个数 && 找到 == 0; ++i) {
        XWindowAttributes 属性;
        // A window that is not on screen is skipped together with everything below it.
        if (XGetWindowAttributes(d, 子[i], &属性) == 0 || 属性.map_state != IsViewable) {
            continue;
        }
        // The title alone is not enough, since another process may show a window with the same
        // one.
        if (标题(d, 子[i]) == 要的 && 进程号(d, 子[i]) == 进程) {
            找到 = 子[i];
        } else if (深度 > 0) {
            // The callers start with depth 2, so the search covers the root's children and two
            // levels below them.
            找到 = 找窗口(d, 子[i], 要的, 进程, 深度 - 1);
        }
    }
    if (子 != nullptr) {
        XFree(子);
    }
    return 找到;
}

// The event is sent straight to the given window, so that window does not need the keyboard focus.
void 送键(Display* d, Window w, KeyCode 码, int 类别) {
    XKeyEvent 事件{};
    事件.type = 类别;
    事件.display = d;
    事件.window = w;
    事件.root = DefaultRootWindow(d);
    事件.time = CurrentTime;
    事件.x = 事件.y = 事件.x_root = 事件.y_root = 1;
    事件.keycode = 码;
    事件.same_screen = True;
    XEvent 包{};
    包.xkey = 事件;
    XSendEvent(d, w, True, 类别 == KeyPress ? KeyPressMask : KeyReleaseMask, &包);
}

// Xlib's default handler would end the whole test process on such an error.
int 忽略错误(Display*, XErrorEvent*) {
    return 0; // a window may vanish between listing it and asking about it
}

} // namespace

类_窗口按键::类_窗口按键() {
    // The display may be in the middle of the reset that the previous test's last client caused.
    for (int 次 = 0; 显示_ == nullptr && std::getenv("DISPLAY") != nullptr && 次 < 50; ++次) {
        显示_ = XOpenDisplay(nullptr);
        if (显示_ == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    // The handler applies to the whole process, not just to this connection.
    XSetErrorHandler(忽略错误);
}

类_窗口按键::~类_窗口按键() {
    if (显示_ != nullptr) {
        XCloseDisplay(显示_);
    }
}

bool 类_窗口按键::有窗口(const std::string& 要的, pid_t 进程) {
    return 显示_ != nullptr && 找窗口(显示_, DefaultRootWindow(显示_), 要的, 进程, 2) != 0;
}

bool 类_窗口按键::按键(const std::string& 要的, pid_t 进程, 答键 键) {
    // The window is looked up anew for each key, so no handle from an earlier call can have gone
    // stale.
    const Window w = 显示_ != nullptr ? 找窗口(显示_, DefaultRootWindow(显示_), 要的, 进程, 2) : 0;
    if (w == 0) {
        return false;
    }
    const KeyCode 码 = XKeysymToKeycode(显示_, 键 == 答键::确定 ? XK_Return : XK_Escape);
    送键(显示_, w, 码, KeyPress);
    送键(显示_, w, 码, KeyRelease);
    // Sent events wait in Xlib's output buffer; this pushes them out and waits until the server
    // has handled them.
    XSync(显示_, False);
    return true;
}

} // namespace k3::测试
