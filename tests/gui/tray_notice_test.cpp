// The notification area of the program on a display, against k3-draw-service: Debian's trayer is
// the desktop's area, started and stopped by each test that needs one.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/hookups.h"
#include "app/tray_hookup.h"
#include "tests/gui/program_harness.h"
#include "tests/service/service_process.h"
#include "tests/x11/x11_session.h"

using namespace k3;
using namespace k3::gui;

namespace {

// The notice Qt draws beside an icon in an X11 area; none when nothing was shown.
QWidget* 通知窗口() {
    for (QWidget* 窗口 : QApplication::topLevelWidgets()) {
        if (QByteArray(窗口->metaObject()->className()) == "QBalloonTip" && 窗口->isVisible()) {
            return 窗口;
        }
    }
    return nullptr;
}

std::string 开奖行(const 开奖记录& 记录) {
    return "第" + 记录.期号前缀 + "-" + 记录.期号 + "期 开奖 " + 记录.开奖号;
}

// Draws every 4 seconds, so that a test sees draws arrive.
class 托盘夹具 : public 四秒服务夹具 {
protected:
    void SetUp() override { 应用(); }

    // The area of the desktop: trayer, until the system tray is there for Qt.
    void 启动托盘区() {
        托盘区 = 测试::类_子进程::启动({"trayer", "--edge", "top", "--align", "right",
                                        "--widthtype", "request", "--height", "32"});
        ASSERT_TRUE(托盘区.has_value());
        ASSERT_TRUE(等到([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));
    }

    // The program as the entry runs it, with its notification area joined.
    void 启动程序() {
        程序 = std::make_unique<程序实例>(服务->主地址(), 服务->备用地址());
        托盘 = std::make_unique<类_托盘接入>(*程序->上下文);
        接上钩子(*程序->上下文, *程序->窗口, {}, 托盘->开奖处理());
        ASSERT_TRUE(程序->创建());
        ASSERT_TRUE(程序->首次激活());
    }
    void TearDown() override {
        托盘.reset();
        程序.reset();
        if (托盘区) {
            托盘区->停止(); // by its id, waited for
        }
    }

    // The newest draw held; a draw after a gap comes with the table again, so the history's size
    // does not tell a new draw.
    std::string 当前期号() const { return 程序->上下文->刷新周期->当前开奖状态().最新开奖.期号; }
    bool 等新开奖() const {
        const std::string 之前 = 当前期号();
        return 等到([&] { return 当前期号() != 之前; }, 20000);
    }

    std::unique_ptr<程序实例> 程序;
    std::unique_ptr<类_托盘接入> 托盘;
    std::optional<测试::类_子进程> 托盘区;
};

} // namespace

TEST_F(托盘夹具, WithoutANotificationAreaNothingIsShownAndTheProgramRunsOn) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable())
        << "a notification area already runs on this display";
    启动程序();
    ASSERT_TRUE(等新开奖());
    EXPECT_EQ(托盘->托盘().图标(), nullptr);
    EXPECT_TRUE(托盘->通知().最后通知().empty());
    EXPECT_EQ(通知窗口(), nullptr);
    EXPECT_TRUE(程序->消息框->记录.empty());
}

TEST_F(托盘夹具, AnAreaThatStartsLaterGetsTheIcon) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable())
        << "a notification area already runs on this display";
    启动程序();
    EXPECT_EQ(托盘->托盘().图标(), nullptr);
    启动托盘区();
    ASSERT_TRUE(等到([&] { return 托盘->托盘().图标() != nullptr; }, 5000));
    EXPECT_TRUE(托盘->托盘().图标()->isVisible());
    托盘->更新提示();
    EXPECT_TRUE(托盘->托盘().图标()->toolTip().startsWith("宸衡安徽快3全能版\n"));
}

TEST_F(托盘夹具, TheIconShowsTheDrawAndEachNewDrawBringsANoticeUntilTheSettingTurnsItOff) {
    启动托盘区();
    启动程序();
    auto& 上下文 = *程序->上下文;
    QTest::mouseClick(上下文.公式矩阵->取按钮_文本("和值大小"), Qt::LeftButton);

    // The icon sits in trayer's area, its tooltip on the latest draw and the countdown.
    ASSERT_TRUE(等到([&] { return 托盘->托盘().图标() != nullptr; }, 5000));
    QSystemTrayIcon& 图标 = *托盘->托盘().图标();
    EXPECT_TRUE(图标.isVisible());
    EXPECT_TRUE(等到([&] { return !图标.geometry().isEmpty(); }, 5000));
    托盘->更新提示();
    const std::string 提示 = 图标.toolTip().toStdString();
    EXPECT_TRUE(提示.starts_with("宸衡安徽快3全能版\n" +
                                 开奖行(上下文.刷新周期->当前开奖状态().最新开奖) + "\n"))
        << 提示;
    EXPECT_TRUE(提示.find("开奖剩余时间：") != std::string::npos ||
                提示.find("正在开奖……") != std::string::npos)
        << 提示;
    EXPECT_TRUE(提示.ends_with("\n连接正常")) << 提示;

    // A user's window keeps the focus while the notice comes and goes.
    QWidget 聊天窗口;
    聊天窗口.setWindowTitle("聊天窗口");
    聊天窗口.resize(200, 100);
    聊天窗口.show();
    聊天窗口.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&聊天窗口));

    ASSERT_TRUE(等新开奖());
    const 开奖记录 新 = 上下文.刷新周期->当前开奖状态().最新开奖;
    const std::string 通知 = 托盘->通知().最后通知();
    EXPECT_TRUE(通知.starts_with(开奖行(新) + "\n和值大小：")) << 通知;
    EXPECT_TRUE(通知.ends_with("：中\n") || 通知.ends_with("：挂\n") ||
                通知.ends_with("：未中，等开\n"))
        << 通知;
    QWidget* 窗口 = nullptr;
    ASSERT_TRUE(等到([&] { return (窗口 = 通知窗口()) != nullptr; }, 5000));
    bool 有正文 = false;
    for (const QLabel* 标签 : 窗口->findChildren<QLabel*>()) {
        有正文 = 有正文 || 标签->text().toStdString() == 通知;
    }
    EXPECT_TRUE(有正文);
    // The notice beside the icon in trayer's area, for the documentation.
    if (const char* 文件 = std::getenv("K3_TRAY_NOTICE_SCREENSHOT")) {
        QTest::qWait(300); // the notice painted
        const QRect 区域 = 窗口->frameGeometry().united(图标.geometry()).adjusted(-16, -16, 16, 16);
        const QPixmap 图 = QGuiApplication::primaryScreen()->grabWindow(
            0, 区域.x(), 区域.y(), 区域.width(), 区域.height());
        EXPECT_TRUE(图.save(QString::fromLocal8Bit(文件), "PNG")) << 文件;
    }
    EXPECT_FALSE(窗口->isActiveWindow());
    EXPECT_EQ(QApplication::activeWindow(), &聊天窗口);
    EXPECT_TRUE(托盘->托盘().图标()->toolTip().toStdString().find(开奖行(新)) != std::string::npos);

    // Switched off in 配置.ini, the next draw brings no notice.
    ASSERT_TRUE(
        上下文.配置文件().写文本(上下文.主窗口配置路径, 上下文.版本.软件名称, "开奖通知", "假"));
    ASSERT_TRUE(等新开奖());
    EXPECT_EQ(托盘->通知().最后通知(), 通知);
    EXPECT_TRUE(程序->消息框->记录.empty());
}
