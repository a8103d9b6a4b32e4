// One run of the desktop program inside a test: the real service client, windows and settings
// file, with message boxes and the browser recorded instead of shown.
#pragma once

#include <QApplication>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/context.h"
#include "app/main_window.h"
#include "tests/fakes/recording_browser.h"
#include "tests/fakes/recording_message_box.h"
#include "tests/service/service_suite.h"

namespace k3::gui {

// The process's one QApplication, on the display the test runs with, with Qt's Chinese texts.
QApplication& 应用();

// Runs the event loop until `条件` holds or `毫秒` pass; the condition's last answer.
bool 等到(const std::function<bool()>& 条件, int 毫秒);

// A control of a window by its object name; fails the test when there is none.
template <class 控件类> 控件类* 控件(const QObject& 窗口, const char* 名) {
    auto* 找到 = 窗口.findChild<控件类*>(QString::fromUtf8(名));
    EXPECT_NE(找到, nullptr) << 名;
    return 找到;
}

class 程序实例 {
public:
    // Points the client at the given start-up addresses and works in a fresh current directory.
    程序实例(const std::string& 初始化地址, const std::string& 备用地址);
    ~程序实例();

    // The creation event, then the first activation, as the entry runs them, each waited for
    // with the event loop running; false when the step failed or the program was asked to end.
    bool 创建();
    bool 首次激活();

    std::filesystem::path 目录;
    fakes::类_记录消息框* 消息框 = nullptr;
    fakes::类_记录浏览器* 浏览器 = nullptr;
    std::unique_ptr<类_应用上下文> 上下文;
    std::unique_ptr<MainWindow> 窗口;

private:
    bool 等结果(const std::function<void(MainWindow::完成处理)>& 步骤);

    std::filesystem::path 原目录_;
};

// A fresh engine with the edition's plans, `计划员` chosen and every draw of the program's history
// fed with `期数` periods: what the program's windows must agree with, however they got there.
struct 重算引擎 {
    类_玩法模式表 模式表;
    类_计划引擎 引擎{模式表};
};
std::unique_ptr<重算引擎> 重算历史(const 程序实例& 程序, const std::string& 计划员, int 期数);

// A suite's bundled draw service, drawing every 4 seconds so that its tests see draws arrive;
// stopped by its id and waited for when the suite ends. It runs on a machine set to China's
// zone, as the real one does, whatever zone the program's process is in.
class 四秒服务夹具 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() { 启动服务({"--interval", "4"}, {"TZ=Asia/Shanghai"}); }
};

} // namespace k3::gui
