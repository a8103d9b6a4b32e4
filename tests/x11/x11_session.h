// A private X server for a test, and the helper processes that run on it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace k3::测试 {

// A child process started with an argument list (no shell), its standard output on a pipe.
// It is stopped by its id and waited on, at the latest when the object goes.
class 类_子进程 {
public:
    static std::optional<类_子进程> 启动(const std::vector<std::string>& 参数,
                                         const std::vector<int>& 保留描述符 = {});
    类_子进程(类_子进程&& 另一个) noexcept;
    类_子进程& operator=(类_子进程&& 另一个) noexcept;
    ~类_子进程();

    // One line of output without its line feed; nothing when none came in time. The Qt
    // events of this process keep running meanwhile, so it can serve the clipboard.
    std::optional<std::string> 读一行(std::chrono::milliseconds 时限);
    // All output up to its end, and the exit code; nothing when it did not end in time.
    std::optional<std::pair<std::string, int>> 等结束(std::chrono::milliseconds 时限);
    void 停止();
    pid_t 进程号() const { return 进程号_; }

private:
    类_子进程(pid_t 进程号, int 输出) : 进程号_(进程号), 输出_(输出) {}
    bool 读入(int 毫秒);

    pid_t 进程号_ = -1;
    int 输出_ = -1;
    std::string 缓冲_;
    bool 已结束输出_ = false;
};

// Xvfb on a free display number; DISPLAY names it while the object lives.
class 类_私有X服务器 {
public:
    // `屏幕`: the screen's size and depth as Xvfb takes it.
    bool 启动(const std::string& 屏幕 = "1024x768x24");
    const std::string& 显示名() const { return 显示名_; }

private:
    std::optional<类_子进程> 进程_;
    std::string 显示名_;
};

// Whether a live EWMH window manager runs on $DISPLAY.
bool 窗口管理器在运行();

// Waits until the window manager manages new windows: a window mapped while it is still
// starting can be missed, so probe windows are mapped until one appears in its client list.
bool 等窗口管理器就绪(std::chrono::milliseconds 时限 = std::chrono::seconds(10));

// Runs the Qt events of this process until the condition holds or the time is up.
bool 直到(const auto& 条件, std::chrono::milliseconds 时限 = std::chrono::seconds(5));

// Runs this process's Qt events for a moment (or sleeps without a Qt application).
void 处理事件(int 毫秒);

bool 直到(const auto& 条件, std::chrono::milliseconds 时限) {
    const auto 截止 = std::chrono::steady_clock::now() + 时限;
    while (!条件()) {
        if (std::chrono::steady_clock::now() > 截止) {
            return false;
        }
        处理事件(20);
    }
    return true;
}

} // namespace k3::测试
