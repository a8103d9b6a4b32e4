// Child processes and the private X server of the X11 tests.
#include "tests/x11/x11_session.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

// Runs helper programs with their standard output on a pipe, and points DISPLAY at an Xvfb started
// the same way. Readers gather bytes in one buffer per child, polling briefly inside 直到 so that
// this process's Qt events run in between. The server has to be up before the window manager
// checks, because they open their own connections through DISPLAY.
extern char** environ;

namespace k3::测试 {

void 处理事件(int 毫秒) {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 毫秒);
    }
    // With no events pending processEvents returns at once, so this pause keeps 直到 from spinning.
    // Its 20 ms request sleeps 5 ms here, which bounds the delay before the condition is tested
    // again.
    std::this_thread::sleep_for(std::chrono::milliseconds(毫秒 > 5 ? 5 : 毫秒));
}

std::optional<类_子进程> 类_子进程::启动(const std::vector<std::string>& 参数,
                                         const std::vector<int>& 保留描述符) {
    int 管道[2];
    if (pipe2(管道, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t 动作;
    posix_spawn_file_actions_init(&动作);
    // Both pipe ends are close-on-exec, but the copy made by dup2 is not, so the child keeps the
    // pipe only as its standard output.
    posix_spawn_file_actions_adddup2(&动作, 管道[1], STDOUT_FILENO);
    for (int 描述符 : 保留描述符) {
        // dup2 onto itself clears close-on-exec in the child only.
        posix_spawn_file_actions_adddup2(&动作, 描述符, 描述符);
    }
    std::vector<char*> 实参;
    for (const std::string& 一个 : 参数) {
        实参.push_back(const_cast<char*>(一个.c_str()));
    }
    实参.push_back(nullptr);
    pid_t 进程号 = -1;
    const int 结果 = posix_spawnp(&进程号, 实参[0], &动作, nullptr, 实参.data(), environ);
    posix_spawn_file_actions_destroy(&动作);
    // While this process held a write end, the pipe would never report its end and 等结束 would run
    // into its time limit.
    close(管道[1]);
    if (结果 != 0) {
        close(管道[0]);
        return std::nullopt;
    }
    return 类_子进程(进程号, 管道[0]);
}

类_子进程::类_子进程(类_子进程&& 另一个) noexcept
    : 进程号_(另一个.进程号_), 输出_(另一个.输出_), 缓冲_(std::move(另一个.缓冲_)),
      已结束输出_(另一个.已结束输出_) {
    另一个.进程号_ = -1;
    另一个.输出_ = -1;
}

类_子进程& 类_子进程::operator=(类_子进程&& 另一个) noexcept {
    if (this != &另一个) {
        // The current child is stopped before its id and descriptor are overwritten, or nothing
        // could reap or close them later.
        停止();
        进程号_ = std::exchange(另一个.进程号_, -1);
        输出_ = std::exchange(另一个.输出_, -1);
        缓冲_ = std::move(另一个.缓冲_);
        已结束输出_ = 另一个.已结束输出_;
    }
    return *this;
}

类_子进程::~类_子进程() {
    停止();
}

// Takes at most one block of 4096 bytes. False means either nothing yet or the end of output;
// callers tell them apart by 已结束输出_.
bool 类_子进程::读入(int 毫秒) {
    if (已结束输出_ || 输出_ < 0) {
        return false;
    }
    pollfd 描述{输出_, POLLIN, 0};
    if (poll(&描述, 1, 毫秒) <= 0) {
        return false;
    }
    char 块[4096];
    const ssize_t 长 = read(输出_, 块, sizeof 块);
    if (长 <= 0) {
        已结束输出_ = true;
        return false;
    }
    缓冲_.append(块, static_cast<std::size_t>(长));
    return true;
}

// The buffer is searched before reading: "ab\ncd" yields "ab" and keeps "cd" for the next call. A
// last piece without a line feed is not returned but stays for 等结束.
std::optional<std::string> 类_子进程::读一行(std::chrono::milliseconds 时限) {
    std::optional<std::string> 行;
    直到(
        [&] {
            if (const std::size_t 末 = 缓冲_.find('\n'); 末 != std::string::npos) {
                行 = 缓冲_.substr(0, 末);
                缓冲_.erase(0, 末 + 1);
                return true;
            }
            读入(5);
            return 已结束输出_;
        },
        时限);
    return 行;
}

// Draining the pipe while waiting keeps a talkative child from blocking on a full one. The text
// lacks lines already taken by 读一行, and a child killed by a signal reports -1.
std::optional<std::pair<std::string, int>> 类_子进程::等结束(std::chrono::milliseconds 时限) {
    if (!直到(
            [&] {
                读入(5);
                return 已结束输出_;
            },
            时限)) {
        return std::nullopt;
    }
    int 状态 = 0;
    if (waitpid(进程号_, &状态, 0) != 进程号_) {
        return std::nullopt;
    }
    // The id is reaped and may be reused, so 停止 must not signal it.
    进程号_ = -1;
    return std::pair{缓冲_, WIFEXITED(状态) ? WEXITSTATUS(状态) : -1};
}

void 类_子进程::停止() {
    if (进程号_ > 0) {
        kill(进程号_, SIGTERM);
        int 状态 = 0;
        waitpid(进程号_, &状态, 0);
        进程号_ = -1;
    }
    if (输出_ >= 0) {
        close(输出_);
        输出_ = -1;
    }
}

bool 类_私有X服务器::启动(const std::string& 屏幕) {
    int 管道[2];
    if (pipe2(管道, O_CLOEXEC) != 0) {
        return false;
    }
    进程_ = 类_子进程::启动(
        {"Xvfb", "-displayfd", std::to_string(管道[1]), "-screen", "0", 屏幕, "-nolisten", "tcp"},
        {管道[1]});
    close(管道[1]);
    std::string 号码;
    pollfd 描述{管道[0], POLLIN, 0};
    while (进程_ && poll(&描述, 1, 10000) > 0) {
        char 字符;
        if (read(管道[0], &字符, 1) != 1 || 字符 == '\n') {
            break;
        }
        号码 += 字符;
    }
    close(管道[0]);
    if (号码.empty()) {
        return false;
    }
    显示名_ = ":" + 号码;
    setenv("DISPLAY", 显示名_.c_str(), 1);
    return true;
}

bool 窗口管理器在运行() {
    xcb_connection_t* 连接 = xcb_connect(nullptr, nullptr);
    bool 在运行 = false;
    if (!xcb_connection_has_error(连接)) {
        const xcb_window_t 根 = xcb_setup_roots_iterator(xcb_get_setup(连接)).data->root;
        const char 名[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* 原子 =
            xcb_intern_atom_reply(连接, xcb_intern_atom(连接, 0, sizeof 名 - 1, 名), nullptr);
        if (原子 != nullptr) {
            const auto 读 = [&](xcb_window_t 窗口) -> xcb_window_t {
                xcb_get_property_reply_t* 回复 = xcb_get_property_reply(
                    连接, xcb_get_property(连接, 0, 窗口, 原子->atom, XCB_ATOM_WINDOW, 0, 1),
                    nullptr);
                xcb_window_t 值 = 0;
                if (回复 != nullptr && xcb_get_property_value_length(回复) == 4) {
                    值 = *static_cast<xcb_window_t*>(xcb_get_property_value(回复));
                }
                std::free(回复);
                return 值;
            };
            const xcb_window_t 检查 = 读(根);
            // A property left on the root by a dead manager names a window that is gone, so the
            // second read gives 0 and the check fails.
            在运行 = 检查 != 0 && 读(检查) == 检查;
            std::free(原子);
        }
    }
    xcb_disconnect(连接);
    return 在运行;
}

// The limit applies to each of the two phases separately, so the whole wait can take about twice
// as long.
bool 等窗口管理器就绪(std::chrono::milliseconds 时限) {
    if (!直到([] { return 窗口管理器在运行(); }, 时限)) {
        return false;
    }
    xcb_connection_t* 连接 = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(连接)) {
        xcb_disconnect(连接);
        return false;
    }
    const xcb_screen_t* 屏 = xcb_setup_roots_iterator(xcb_get_setup(连接)).data;
    const char 名[] = "_NET_CLIENT_LIST";
    xcb_intern_atom_reply_t* 原子 =
        xcb_intern_atom_reply(连接, xcb_intern_atom(连接, 0, sizeof 名 - 1, 名), nullptr);
    const auto 已管理 = [&](xcb_window_t 窗口) {
        xcb_get_property_reply_t* 回复 = xcb_get_property_reply(
            连接, xcb_get_property(连接, 0, 屏->root, 原子->atom, XCB_ATOM_WINDOW, 0, 4096),
            nullptr);
        bool 在 = false;
        if (回复 != nullptr) {
            const auto* 值 = static_cast<const xcb_window_t*>(xcb_get_property_value(回复));
            // The length is in bytes and each window id takes four.
            for (int i = 0; i < xcb_get_property_value_length(回复) / 4; ++i) {
                在 = 在 || 值[i] == 窗口;
            }
        }
        std::free(回复);
        return 在;
    };
    const auto 截止 = std::chrono::steady_clock::now() + 时限;
    bool 就绪 = false;
    while (原子 != nullptr && !就绪 && std::chrono::steady_clock::now() < 截止) {
        // Each round maps a fresh window, since one the manager missed may never be listed; each
        // gets 300 ms.
        const xcb_window_t 探针 = xcb_generate_id(连接);
        xcb_create_window(连接, XCB_COPY_FROM_PARENT, 探针, 屏->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, 屏->root_visual, 0, nullptr);
        xcb_map_window(连接, 探针);
        xcb_flush(连接);
        就绪 = 直到([&] { return 已管理(探针); }, std::chrono::milliseconds(300));
        xcb_destroy_window(连接, 探针);
        xcb_flush(连接);
    }
    std::free(原子);
    xcb_disconnect(连接);
    return 就绪;
}

} // namespace k3::测试
