// The main window on a small screen with a taskbar: placed where it fits, its position kept in
// 配置.ini for the next start, its size the same.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/context.h"
#include "tests/gui/program_harness.h"
#include "tests/x11/x11_session.h"

using namespace k3;
using namespace k3::gui;

namespace {

class 窗口位置夹具 : public 四秒服务夹具 {
protected:
    void SetUp() override {
        应用();
        const QScreen* 屏幕 = QGuiApplication::primaryScreen();
        ASSERT_NE(屏幕, nullptr);
        if (屏幕->geometry() != QRect(0, 0, 1366, 768)) {
            GTEST_SKIP() << "runs on a 1366×768 screen (K3_TEST_SCREEN=1366x768x24)";
        }
        // A 40-pixel taskbar at the bottom, as a desktop's panel announces it.
        auto 设置 = 测试::类_子进程::启动({"xprop", "-root", "-format", "_NET_WORKAREA", "32c",
                                           "-set", "_NET_WORKAREA", "0,0,1366,728"});
        ASSERT_TRUE(设置.has_value());
        ASSERT_TRUE(设置->等结束(std::chrono::seconds(10)).has_value());
        ASSERT_TRUE(等到([&] { return 屏幕->availableGeometry() == QRect(0, 0, 1366, 728); }, 5000))
            << "Qt did not take the work area";
    }

    std::unique_ptr<程序实例> 新程序() {
        return std::make_unique<程序实例>(服务->主地址(), 服务->备用地址());
    }
    static void 写位置(程序实例& 程序, const char* 左, const char* 上) {
        auto& 上下文 = *程序.上下文;
        上下文.配置文件().写文本(当前目录配置路径(), 上下文.版本().软件名称, "窗口左", 左);
        上下文.配置文件().写文本(当前目录配置路径(), 上下文.版本().软件名称, "窗口上", 上);
    }
    static std::string 读(程序实例& 程序, const char* 键) {
        auto& 上下文 = *程序.上下文;
        return 上下文.配置文件().读文本(当前目录配置路径(), 上下文.版本().软件名称, 键, "无");
    }
    // The title bar dragged by `移动`, as a user's mouse does it.
    static void 拖动标题栏(QWidget& 窗口, QPoint 移动) {
        const QPoint 按下(300, 12);
        const QPoint 全局 = 窗口.mapToGlobal(按下);
        QMouseEvent 压(QEvent::MouseButtonPress, 按下, 全局, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&窗口, &压);
        QMouseEvent 移(QEvent::MouseMove, 按下 + 移动, 全局 + 移动, Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&窗口, &移);
        QMouseEvent 放(QEvent::MouseButtonRelease, 按下 + 移动, 全局 + 移动, Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&窗口, &放);
    }
};

} // namespace

TEST_F(窗口位置夹具, FitsAboveTheTaskbarAndComesBackWhereTheUserLeftIt) {
    const QRect 工作区(0, 0, 1366, 728);
    {
        auto 程序 = 新程序();
        ASSERT_TRUE(程序->创建());
        ASSERT_TRUE(程序->首次激活());
        auto& 窗口 = *程序->窗口;
        // 50,50 would hide the bottom 18 pixels behind the taskbar.
        EXPECT_EQ(窗口.frameGeometry(), QRect(50, 32, 1000, 696));
        EXPECT_TRUE(工作区.contains(窗口.frameGeometry()));
        EXPECT_EQ(读(*程序, "窗口左"), "无") << "placing it is not the user's move";

        拖动标题栏(窗口, {250, -20});
        EXPECT_EQ(窗口.pos(), QPoint(300, 12));
        EXPECT_EQ(读(*程序, "窗口左"), "300");
        EXPECT_EQ(读(*程序, "窗口上"), "12");
        // Kept for the next start: the file goes with the program's folder.
        std::filesystem::copy_file(程序->目录 / "配置.ini",
                                   std::filesystem::temp_directory_path() /
                                       "k3_window_place_kept.ini",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const auto 保存的 = std::filesystem::temp_directory_path() / "k3_window_place_kept.ini";
    {
        auto 程序 = 新程序();
        std::filesystem::copy_file(保存的, 程序->目录 / "配置.ini");
        std::filesystem::remove(保存的);
        ASSERT_TRUE(程序->创建());
        EXPECT_EQ(程序->窗口->frameGeometry(), QRect(300, 12, 1000, 696));
    }
    // A position left on a larger screen, or dragged half off this one, is pulled back the least
    // way that makes the window fit; the size never changes.
    const struct {
        const char* 左;
        const char* 上;
        QPoint 位置;
    } 例表[] = {{"900", "500", {366, 32}}, {"-300", "-40", {0, 0}}, {"乱写", "", {50, 32}}};
    for (const auto& e : 例表) {
        auto 程序 = 新程序();
        写位置(*程序, e.左, e.上);
        ASSERT_TRUE(程序->创建());
        EXPECT_EQ(程序->窗口->frameGeometry(), QRect(e.位置, QSize(1000, 696))) << e.左;
    }
}
