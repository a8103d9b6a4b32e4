// The splash window shown while the program connects and fetches, and its controller.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <string_view>

namespace k3 {

class 类_应用上下文;

// The font of the banner's name.
QFont 横幅字体();

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(类_应用上下文& 上下文);

    QLabel* 图片框1;
    QLabel* 标签1;

protected:
    // The user closing the splash ends the program.
    void closeEvent(QCloseEvent* 事件) override;

private:
    类_应用上下文& 上下文_;
};

class 类_启动窗口 {
public:
    explicit 类_启动窗口(类_应用上下文& 上下文) : 上下文_(上下文) {}
    ~类_启动窗口();
    类_启动窗口(const 类_启动窗口&) = delete;
    类_启动窗口& operator=(const 类_启动窗口&) = delete;

    // Opens the splash with the message and lets it paint; false, changing nothing, when open.
    bool 显示(std::string_view 消息);
    // Destroys the splash; false when it was not open.
    bool 关闭();

    SplashWindow* 窗口() const { return 窗口_; }

private:
    类_应用上下文& 上下文_;
    QPointer<SplashWindow> 窗口_;
};

} // namespace k3
