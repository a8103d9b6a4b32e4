// The notification area of the program on a display, against k3-draw-service: Debian's trayer is
// the desktop's area, started and stopped by each test that needs one.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

#include "app/composition.h"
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
        托盘 = std::make_unique<类_托盘接入>(托盘接入部件(*程序->上下文), *程序->窗口,
                                             新建程序托盘(), 新建系统提示音());
        接上钩子(程序->上下文->刷新周期()->计划板(), *程序->窗口, {}, 托盘->开奖处理());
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
    std::string 当前期号() const { return 程序->上下文->刷新周期()->当前开奖状态().最新开奖.期号; }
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
    QTest::mouseClick(上下文.公式矩阵()->取按钮_文本("和值大小"), Qt::LeftButton);

    // The icon sits in trayer's area, its tooltip on the latest draw and the countdown.
    ASSERT_TRUE(等到([&] { return 托盘->托盘().图标() != nullptr; }, 5000));
    QSystemTrayIcon& 图标 = *托盘->托盘().图标();
    EXPECT_TRUE(图标.isVisible());
    EXPECT_TRUE(等到([&] { return !图标.geometry().isEmpty(); }, 5000));
    托盘->更新提示();
    const std::string 提示 = 图标.toolTip().toStdString();
    EXPECT_TRUE(提示.starts_with("宸衡安徽快3全能版\n" +
                                 开奖行(上下文.刷新周期()->当前开奖状态().最新开奖) + "\n"))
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
    const 开奖记录 新 = 上下文.刷新周期()->当前开奖状态().最新开奖;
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
    ASSERT_TRUE(上下文.配置文件().写文本(上下文.主窗口配置路径(), 上下文.版本().软件名称,
                                         "开奖通知", "假"));
    ASSERT_TRUE(等新开奖());
    EXPECT_EQ(托盘->通知().最后通知(), 通知);
    EXPECT_TRUE(程序->消息框->记录.empty());
}

namespace {

// A real click of the pointer on the icon in trayer's area, through the X server.
void 点击图标(const QSystemTrayIcon& 图标, const char* 键, int 次数 = 1) {
    const QPoint 中心 = 图标.geometry().center();
    auto 点击 = 测试::类_子进程::启动({"xdotool", "mousemove", std::to_string(中心.x()),
                                       std::to_string(中心.y()), "click", "--repeat",
                                       std::to_string(次数), "--delay", "60", 键});
    ASSERT_TRUE(点击.has_value());
    ASSERT_TRUE(点击->等结束(std::chrono::seconds(10)).has_value());
    // The next click is a click of its own, not the second half of a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
}

QAction* 菜单项(const QMenu& 菜单, const char* 文本) {
    for (QAction* 项 : 菜单.findChildren<QAction*>()) {
        if (项->text() == QString::fromUtf8(文本)) {
            return 项;
        }
    }
    ADD_FAILURE() << "no menu item " << 文本;
    return nullptr;
}

} // namespace

TEST_F(托盘夹具, ALeftClickBringsTheWindowBackOrHidesItWhenInFrontAndADoubleClickShowsIt) {
    启动托盘区();
    启动程序();
    ASSERT_TRUE(等到([&] { return 托盘->托盘().图标() != nullptr; }, 5000));
    const QSystemTrayIcon& 图标 = *托盘->托盘().图标();
    ASSERT_TRUE(等到([&] { return !图标.geometry().isEmpty(); }, 5000));
    QWidget& 窗口 = *程序->窗口;
    窗口.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&窗口));

    点击图标(图标, "1");
    ASSERT_TRUE(等到([&] { return !窗口.isVisible(); }, 5000)) << "in front: a click hides it";
    点击图标(图标, "1");
    ASSERT_TRUE(等到([&] { return 窗口.isVisible() && 窗口.isActiveWindow(); }, 5000));

    // Minimised with its own button, as before; a click restores it.
    QTest::mouseClick(控件<QPushButton>(窗口, "图形按钮2"), Qt::LeftButton);
    ASSERT_TRUE(等到([&] { return 窗口.isMinimized(); }, 5000));
    点击图标(图标, "1");
    ASSERT_TRUE(等到([&] { return 窗口.isVisible() && !窗口.isMinimized(); }, 5000));

    // A double click ends with the window in front, whatever its first click did.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&窗口));
    点击图标(图标, "1", 2);
    QTest::qWait(500);
    EXPECT_TRUE(窗口.isVisible());
    EXPECT_TRUE(程序->消息框->记录.empty());
}

TEST_F(托盘夹具, TheMenuOpensOnTheIconAndKeepsItsChoicesInTheSettingsFile) {
    启动托盘区();
    启动程序();
    ASSERT_TRUE(等到([&] { return 托盘->托盘().图标() != nullptr; }, 5000));
    const QSystemTrayIcon& 图标 = *托盘->托盘().图标();
    ASSERT_TRUE(等到([&] { return !图标.geometry().isEmpty(); }, 5000));
    auto& 上下文 = *程序->上下文;
    auto& 配置 = 上下文.配置文件();
    const auto 读 = [&](const char* 键) {
        return 配置.读文本(上下文.主窗口配置路径(), 上下文.版本().软件名称, 键, "无");
    };
    QMenu& 菜单 = 托盘->菜单();

    点击图标(图标, "3");
    ASSERT_TRUE(等到([&] { return 菜单.isVisible(); }, 5000)) << "a right click opens the menu";
    QStringList 顶层;
    for (const QAction* 项 : 菜单.actions()) {
        if (!项->isSeparator()) {
            顶层 << 项->text();
        }
    }
    EXPECT_EQ(顶层, QStringList({"显示主窗口", "开奖通知", "连挂提醒", "开奖提示音", "退出"}));
    QAction* 通知 = 菜单项(菜单, "开奖通知");
    QAction* 提示音 = 菜单项(菜单, "开奖提示音");
    QAction* 不提醒 = 菜单项(菜单, "不提醒");
    ASSERT_TRUE(通知 && 提示音 && 不提醒);
    EXPECT_TRUE(通知->isChecked()) << "notices are on by default";
    EXPECT_FALSE(提示音->isChecked());
    EXPECT_TRUE(不提醒->isChecked());
    EXPECT_EQ(读("开奖通知"), "无") << "opening the menu writes nothing";
    菜单.hide();

    通知->trigger();
    EXPECT_EQ(读("开奖通知"), "假");
    菜单项(菜单, "连挂 3 期时提醒")->trigger();
    EXPECT_EQ(读("连挂提醒"), "3");
    提示音->trigger();
    EXPECT_EQ(读("开奖提示音"), "真");

    // The file edited by hand while the program runs: the menu shows it when it opens next.
    配置.写文本(上下文.主窗口配置路径(), 上下文.版本().软件名称, "连挂提醒", "7");
    配置.写文本(上下文.主窗口配置路径(), 上下文.版本().软件名称, "开奖通知", "真");
    点击图标(图标, "3");
    ASSERT_TRUE(等到([&] { return 菜单.isVisible(); }, 5000));
    EXPECT_TRUE(菜单项(菜单, "连挂 7 期时提醒")->isChecked());
    EXPECT_FALSE(菜单项(菜单, "连挂 3 期时提醒")->isChecked());
    EXPECT_TRUE(通知->isChecked());
    菜单.hide();

    QWidget& 窗口 = *程序->窗口;
    窗口.hide();
    菜单项(菜单, "显示主窗口")->trigger();
    EXPECT_TRUE(等到([&] { return 窗口.isVisible(); }, 5000));
    菜单项(菜单, "退出")->trigger();
    EXPECT_TRUE(上下文.已请求结束());
}

namespace {

// Draws every 8 seconds: the program polls at most every 6, so that it takes each draw as it comes
// and the numbers the service is told to send are the ones judged.
class 连挂夹具 : public 托盘夹具 {
protected:
    static void SetUpTestSuite() { 启动服务({"--interval", "8"}, {"TZ=Asia/Shanghai"}); }
};

} // namespace

TEST_F(连挂夹具, AStreakOfMissesReachingTheChosenLengthIsToldOnceNamingPlannerPlayAndStreak) {
    启动托盘区();
    程序 = std::make_unique<程序实例>(服务->主地址(), 服务->备用地址());
    托盘 = std::make_unique<类_托盘接入>(托盘接入部件(*程序->上下文), *程序->窗口, 新建程序托盘(),
                                         新建系统提示音());
    接上钩子(程序->上下文->刷新周期()->计划板(), *程序->窗口, {}, 托盘->开奖处理());
    auto& 上下文 = *程序->上下文;
    const auto 写 = [&](const char* 键, const std::string& 值) {
        ASSERT_TRUE(
            上下文.配置文件().写文本(上下文.主窗口配置路径(), 上下文.版本().软件名称, 键, 值));
    };
    ASSERT_TRUE(程序->创建());
    ASSERT_TRUE(程序->首次激活());
    // A draw after start-up, so that the next ones come one by one, each after the one held.
    ASSERT_TRUE(等新开奖());
    QTest::mouseClick(上下文.公式矩阵()->取按钮_文本("和值大小"), Qt::LeftButton);
    // One period a cycle, as the user sets it: each draw closes the one open cycle, so the draws
    // the service is told to send make the streak.
    控件<QComboBox>(*程序->窗口, "组合框_公式期数")->setCurrentText("1");
    QTest::mouseClick(控件<QPushButton>(*程序->窗口, "超级按钮_切换"), Qt::LeftButton);
    const 类_计划引擎& 引擎 = *上下文.计划引擎();
    const auto 计划 = [&]() -> const 计划记录& {
        return 引擎.计划表()[static_cast<std::size_t>(引擎.查找计划("和值大小") - 1)];
    };
    ASSERT_EQ(计划().期数, 1);
    int 连挂 = 计划().战绩.当前连挂();
    const int 门限 = std::max(2, 连挂 + 1);
    ASSERT_LE(门限, 10) << "the service's history already holds a streak of " << 连挂;
    写("连挂提醒", std::to_string(门限));

    // Each next draw is made to miss the open cycle's prediction, until the streak is there and
    // then once more: a longer streak goes on silently.
    std::string 提醒;
    for (int 次 = 0; 次 < 12 && 连挂 <= 门限; ++次) {
        const std::string 预测 = 计划().周期表.back().预测();
        ASSERT_TRUE(预测 == "大" || 预测 == "小") << 预测;
        const char* 号码 = 预测 == "大" ? "1,2,4" : "3,5,6";
        ASSERT_TRUE(服务->控制("/fault", std::string("bad-numbers:newestdraw=") + 号码));
        ASSERT_TRUE(等新开奖());
        const 开奖记录& 新 = 上下文.刷新周期()->当前开奖状态().最新开奖;
        // A busy machine may miss the draw's poll and take it with the table, which has the
        // service's own numbers: then the streak is what they made it.
        if (上下文.刷新周期()->历史().front().开奖号 == 号码) {
            ASSERT_EQ(计划().战绩.当前连挂(), 连挂 + 1) << 预测 << " " << 号码;
        }
        连挂 = 计划().战绩.当前连挂();
        if (连挂 == 门限) {
            提醒 = 托盘->连挂提醒().最后提醒();
            EXPECT_EQ(提醒, 引擎.计划员() + " · 和值大小 已连挂 " + std::to_string(门限) + " 期\n" +
                                开奖行(新) + "\n");
            // Shown beside the icon, after the draw's own notice.
            ASSERT_TRUE(等到(
                [&] {
                    QWidget* 窗口 = 通知窗口();
                    for (const QLabel* 标签 :
                         窗口 != nullptr ? 窗口->findChildren<QLabel*>() : QList<QLabel*>()) {
                        if (标签->text().toStdString() == 提醒) {
                            return true;
                        }
                    }
                    return false;
                },
                5000));
        } else if (提醒.empty()) {
            EXPECT_TRUE(托盘->连挂提醒().最后提醒().empty()) << 连挂;
        }
    }
    ASSERT_GT(连挂, 门限);
    ASSERT_FALSE(提醒.empty());
    EXPECT_EQ(托盘->连挂提醒().最后提醒(), 提醒) << "told once";
    EXPECT_TRUE(程序->消息框->记录.empty());
}

namespace {

// A service whose clock stopped 1000 seconds ago: it keeps sending a draw whose next one was due
// between 400 and 1000 seconds ago.
class 延迟夹具 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() {
        启动服务({"--now", std::to_string(std::time(nullptr) - 1000)}, {"TZ=Asia/Shanghai"});
    }
    void SetUp() override { 应用(); }
};

} // namespace

TEST_F(延迟夹具, ALateDrawIsToldInTheDrawAreaAndTheTooltip) {
    程序实例 程序(服务->主地址(), 服务->备用地址());
    类_托盘接入 托盘(托盘接入部件(*程序.上下文), *程序.窗口, 新建程序托盘(), 新建系统提示音());
    ASSERT_TRUE(程序.创建());
    ASSERT_TRUE(程序.首次激活());
    const auto& 周期 = *程序.上下文->刷新周期();
    QLabel* 标签 = 控件<QLabel>(*程序.窗口, "透明标签_开奖时间");
    ASSERT_TRUE(等到([&] { return 标签->text().startsWith("开奖延迟"); }, 5000))
        << 标签->text().toStdString();
    const std::int64_t 已等分 =
        (程序.上下文->时钟().当前UTC秒() - 周期.开奖时钟().下期开奖秒()) / 60;
    ASSERT_GE(已等分, 6);
    const QString 期望 = QString("开奖延迟 · 已等 %1 分钟").arg(已等分);
    EXPECT_EQ(标签->text(), 期望);
    标签->ensurePolished();
    EXPECT_LE(标签->fontMetrics().horizontalAdvance(标签->text()), 标签->width())
        << "read whole in its place";
    托盘.更新提示();
    const QString 提示 = 托盘.托盘().提示();
    EXPECT_TRUE(提示.endsWith("\n" + 期望 + "\n连接正常")) << 提示.toStdString();
}
