// The splash window shown while the program connects and fetches, and its controller.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>

#include "app/program_end.h"
#include "records/records.h"

namespace k3 {

// The font of the banner's name.
QFont 横幅字体();

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // `软件名称` is drawn on the banner.
    SplashWindow(const std::string& 软件名称, 类_结束请求& 结束);

    QLabel* 图片框1;
    QLabel* 标签1;

protected:
    // The user closing the splash ends the program.
    void closeEvent(QCloseEvent* 事件) override;

private:
    类_结束请求& 结束_;
};

class 类_启动窗口 {
public:
    // `版本` is read each time the splash opens: the initialisers set it after this is made.
    类_启动窗口(const 版本信息& 版本, 类_结束请求& 结束) : 版本_(版本), 结束_(结束) {}
    ~类_启动窗口();
    类_启动窗口(const 类_启动窗口&) = delete;
    类_启动窗口& operator=(const 类_启动窗口&) = delete;

    // Opens the splash with the message and lets it paint; false, changing nothing, when open.
    bool 显示(std::string_view 消息);
    // Destroys the splash; false when it was not open.
    bool 关闭();

    SplashWindow* 窗口() const { return 窗口_; }

private:
    const 版本信息& 版本_;
    类_结束请求& 结束_;
    QPointer<SplashWindow> 窗口_;
};

} // namespace k3
