// Answers a message box of another process on the X display by pressing a key in it, as a user
// would: the test cannot reach into that process, only its windows.
#pragma once

#include <string>
#include <sys/types.h>

struct _XDisplay;

namespace k3::测试 {

enum class 答键 { 确定, 取消 }; // Return and Escape

// One connection to $DISPLAY for the length of a test: a server that loses its last client resets,
// and a program that connects during the reset fails to start.
class 类_窗口按键 {
public:
    类_窗口按键();
    ~类_窗口按键();
    类_窗口按键(const 类_窗口按键&) = delete;
    类_窗口按键& operator=(const 类_窗口按键&) = delete;

    bool 已连接() const { return 显示_ != nullptr; }

    // Whether the process shows a viewable top-level window with this title.
    bool 有窗口(const std::string& 标题, pid_t 进程);

    // Presses the key in that window; false when there is no such window. The key is sent to the
    // window itself rather than typed into whichever window has the keyboard, so that tests
    // running side by side on one display never answer each other's boxes.
    bool 按键(const std::string& 标题, pid_t 进程, 答键 键);

private:
    _XDisplay* 显示_ = nullptr;
};

} // namespace k3::测试
