// Starts a program and measures from outside, on the X server's own pixels, how long it takes
// until its window shows filled: what the user sees, whatever the program says of itself.
//   pixel_watch [--timeout MS] PROBE... -- PROGRAM [ARG...]
// PROBE is red:X,Y (that screen pixel is the window's red, #c0392b, within 40 on each channel)
// or dark:X,Y,W,H (some pixel of the rectangle has every channel below 0x70, as text has).
// Prints "filled_after_ms N", counted from just before the program is started, then ends the
// program (SIGTERM) and waits for it. Exit status 0 when every probe held in time, else 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Probe {
    bool red = false;
    int x = 0, y = 0, w = 1, h = 1;
};

double now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool parse_probe(const char* text, Probe& p) {
    if (std::strncmp(text, "red:", 4) == 0) {
        p.red = true;
        return std::sscanf(text + 4, "%d,%d", &p.x, &p.y) == 2;
    }
    if (std::strncmp(text, "dark:", 5) == 0) {
        return std::sscanf(text + 5, "%d,%d,%d,%d", &p.x, &p.y, &p.w, &p.h) == 4 && p.w > 0 &&
               p.h > 0;
    }
    return false;
}

bool holds(Display* display, Window root, const Probe& p) {
    XImage* image = XGetImage(display, root, p.x, p.y, static_cast<unsigned>(p.w),
                              static_cast<unsigned>(p.h), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool found = false;
    for (int y = 0; y < p.h && !found; ++y) {
        for (int x = 0; x < p.w && !found; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int r = static_cast<int>((pixel >> 16) & 0xff);
            const int g = static_cast<int>((pixel >> 8) & 0xff);
            const int b = static_cast<int>(pixel & 0xff);
            found = p.red ? std::abs(r - 0xc0) <= 40 && std::abs(g - 0x39) <= 40 &&
                                std::abs(b - 0x2b) <= 40
                          : r < 0x70 && g < 0x70 && b < 0x70;
        }
    }
    XDestroyImage(image);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    int timeout_ms = 20000;
    std::vector<Probe> probes;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
            timeout_ms = std::atoi(argv[++i]);
            continue;
        }
        Probe p;
        if (!parse_probe(argv[i], p)) {
            std::fprintf(stderr, "pixel_watch: bad probe '%s'\n", argv[i]);
            return 2;
        }
        probes.push_back(p);
    }
    if (probes.empty() || i + 1 >= argc) {
        std::fprintf(stderr, "usage: pixel_watch [--timeout MS] PROBE... -- PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pixel_watch: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // What an earlier window left on the screen must not count: the screen starts white, which
    // no probe takes.
    XSetWindowBackground(display, root, WhitePixel(display, DefaultScreen(display)));
    XClearWindow(display, root);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[i + 1], argv + i + 1);
        std::perror("pixel_watch: exec");
        _exit(127);
    }
    bool filled = false;
    double seen = 0;
    while (now_ms() - start < timeout_ms) {
        bool all = true;
        for (const Probe& p : probes) {
            all = all && holds(display, root, p);
        }
        if (all) {
            seen = now_ms();
            filled = true;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "pixel_watch: the program ended before its window filled\n");
            XCloseDisplay(display);
            return 1;
        }
        usleep(250);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!filled) {
        std::fprintf(stderr, "pixel_watch: the window did not fill within %d ms\n", timeout_ms);
        return 1;
    }
    std::printf("filled_after_ms %.1f\n", seen - start);
    return 0;
}
