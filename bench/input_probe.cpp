// The outside probe of the program's input latency: sends an F12 press and release to a window
// through the X server, as another program's input arrives, COUNT times every PERIOD_MS, and
// prints "sent_ms N" (CLOCK_MONOTONIC) for each; the program prints when each arrived.
//   input_probe WINDOW_ID COUNT PERIOD_MS
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

double 现在毫秒() {
    timespec 时刻{};
    clock_gettime(CLOCK_MONOTONIC, &时刻);
    return static_cast<double>(时刻.tv_sec) * 1000.0 + static_cast<double>(时刻.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: input_probe WINDOW_ID COUNT PERIOD_MS\n");
        return 2;
    }
    Display* 显示 = XOpenDisplay(nullptr);
    if (显示 == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window 窗口 = std::strtoul(argv[1], nullptr, 10);
    const int 次数 = std::atoi(argv[2]);
    const int 间隔 = std::atoi(argv[3]);
    XKeyEvent 键{};
    键.display = 显示;
    键.window = 窗口;
    键.root = DefaultRootWindow(显示);
    键.subwindow = None;
    键.time = CurrentTime;
    键.x = 键.y = 键.x_root = 键.y_root = 1;
    键.same_screen = True;
    键.keycode = XKeysymToKeycode(显示, XK_F12);
    for (int i = 0; i < 次数; ++i) {
        const double 发出 = 现在毫秒();
        键.type = KeyPress;
        XSendEvent(显示, 窗口, True, KeyPressMask, reinterpret_cast<XEvent*>(&键));
        键.type = KeyRelease;
        XSendEvent(显示, 窗口, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&键));
        XFlush(显示);
        std::printf("sent_ms %.3f\n", 发出);
        std::fflush(stdout);
        usleep(static_cast<useconds_t>(间隔) * 1000);
    }
    XCloseDisplay(显示);
    return 0;
}
