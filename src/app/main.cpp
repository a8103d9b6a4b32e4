// The program's entry: its options, the turns of start-up and the event loop; what it runs is
// made by the composition root (app/composition.h).
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/composition.h"
#include "app/context.h"
#include "app/font_warmup.h"
#include "app/input_report.h"
#include "app/main_window.h"
#include "app/program_flow.h"
#include "app/program_http.h"
#include "app/qt_translation.h"
#include "app/screenshot.h"
#include "app/single_instance.h"
#include "app/splash.h"

using namespace k3;

int main(int argc, char* argv[]) {
    QApplication 应用(argc, argv);
    // Where WenQuanYi is missing, as on most Windows machines, the system's own Chinese faces
    // stand in.
    QFont 字体("WenQuanYi Micro Hei", 9);
    字体.setFamilies({"WenQuanYi Micro Hei", "Microsoft YaHei", "SimSun"});
    QApplication::setFont(字体);
    // The fonts load from here on, on a thread of their own, as the windows wait for them and
    // nothing before the first window does.
    类_字体预热 字体预热({QApplication::font(), 横幅字体()},
                         "正在连接服务器……获取数据 0123456789:");
    // Qt's own buttons and dialogs in Chinese, like the rest of the program.
    QTranslator Qt翻译;
    装入Qt中文翻译(Qt翻译);
    // `--screenshot FILE` writes a picture of the filled main window and ends.
    // `--report-filled` prints the wall-clock time at which the main window was filled, for the
    // start-up benchmark.
    // `--report-input` prints when each F12 press reached the event loop, for the benchmark's
    // outside probe.
    // `--report-stalls` prints, every second, the worst lateness so far of a 10 ms timer: the
    // longest the window could not react, for the benchmark.
    // `--open-statistics RANGE` opens the statistics window on that range once the main window is
    // filled, and the stalls are counted from two seconds later: draws with the window open, for
    // the benchmark.
    QString 截图文件;
    QString 统计范围;
    bool 报告填充时刻 = false;
    bool 报告停顿 = false;
    bool 报告输入 = false;
    // `--after-update VERSION`: the updater started this run after trying VERSION.
    std::string 刚试过的更新;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            截图文件 = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--open-statistics") == 0 && i + 1 < argc) {
            统计范围 = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--report-filled") == 0) {
            报告填充时刻 = true;
        } else if (std::strcmp(argv[i], "--report-stalls") == 0) {
            报告停顿 = true;
        } else if (std::strcmp(argv[i], "--report-input") == 0) {
            报告输入 = true;
        } else if (std::strcmp(argv[i], "--after-update") == 0 && i + 1 < argc) {
            刚试过的更新 = argv[++i];
        }
    }
    // One program per settings folder, so that two never broadcast side by side: a second start
    // brings this one's window to the front and ends with 0. A screenshot run ends by itself and
    // stays out of it.
    类_单实例 单实例(QDir::currentPath());
    if (截图文件.isEmpty() && !单实例.占用([&] {
            // The main window once it is up, the splash before.
            QWidget* 窗口 = nullptr;
            for (QWidget* 顶层 : QApplication::topLevelWidgets()) {
                if (顶层->isVisible() && (窗口 == nullptr || qobject_cast<MainWindow*>(顶层))) {
                    窗口 = 顶层;
                }
            }
            if (窗口 != nullptr) {
                窗口->showNormal();
                窗口->raise();
                窗口->activateWindow();
            }
        })) {
        单实例.唤醒其他();
        return 0;
    }
    std::unique_ptr<类_输入报告> 输入报告;
    if (报告输入) {
        输入报告 = std::make_unique<类_输入报告>();
    }
    QTimer 心跳;
    QTimer 报告;
    QElapsedTimer 上次心跳;
    qint64 最长停顿 = 0;
    if (报告停顿) {
        QObject::connect(&心跳, &QTimer::timeout,
                         [&] { 最长停顿 = std::max(最长停顿, 上次心跳.restart() - 10); });
        QObject::connect(&报告, &QTimer::timeout, [&] {
            std::printf("max_stall_ms %lld\n", static_cast<long long>(最长停顿));
            std::fflush(stdout);
        });
        心跳.setTimerType(Qt::PreciseTimer);
        上次心跳.start();
        心跳.start(10);
        报告.start(1000);
    }

    // Start-up goes on in short turns of the event loop, each joined to the next, so that the
    // window is never held for the whole of it: the fonts load on a thread of their own meanwhile
    // (from the start, above), and the first window is made only once they are in.
    QObject 步骤;
    std::unique_ptr<类_应用上下文> 上下文;
    程序窗口 界面;
    std::unique_ptr<MainWindow>& 主窗口 = 界面.主窗口;
    bool 截图失败 = false;
    const auto 已填充 = [&] {
        if (报告输入) {
            std::printf("window_id %llu\n", static_cast<unsigned long long>(主窗口->winId()));
            std::fflush(stdout);
        }
        if (报告填充时刻) {
            std::printf("filled_at_ms %lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
        }
        if (!统计范围.isEmpty()) {
            if (auto* 按钮 = 主窗口->findChild<QPushButton*>("超级按钮_统计")) {
                按钮->click();
            }
            if (auto* 窗口 = 主窗口->findChild<QWidget*>("统计窗口")) {
                if (auto* 范围 = 窗口->findChild<QComboBox*>("组合框_范围")) {
                    范围->setCurrentText(统计范围);
                }
            }
            // Counted from a moment later: the window's first paint and first figures are its
            // opening's, not a draw's.
            QTimer::singleShot(2000, 主窗口.get(), [&] { 最长停顿 = 0; });
        }
        if (!截图文件.isEmpty()) {
            // A moment later, so that the countdown shows time left rather than its design text.
            QTimer::singleShot(1000, 主窗口.get(), [&] {
                截图失败 = !保存截图(*主窗口, 截图文件);
                上下文->请求结束();
            });
        }
    };
    const auto 启动 = [&] {
        // Start-up goes on as the service answers; the event loop runs all the while.
        主窗口->创建([&](bool 继续) {
            if (!继续) {
                上下文->请求结束();
                return;
            }
            主窗口->首次激活([&](bool 已填) {
                if (!已填) {
                    上下文->请求结束();
                    return;
                }
                // The filled window is painted before the moment is taken; the hook-ups it does
                // not show come in the turn after.
                QTimer::singleShot(0, 主窗口.get(), [&] {
                    已填充();
                    QTimer::singleShot(0, 主窗口.get(), [&] { 接上窗口(界面, *上下文); });
                });
            });
        });
    };
    const auto 建窗口 = [&] {
        组装窗口(界面, *上下文);
        QTimer::singleShot(0, &步骤, 启动);
    };
    QTimer::singleShot(0, &步骤, [&] {
        std::string 错误;
        // Told from the event loop, in a box that does not hold it: a write may come in the middle
        // of a click's handling, and what it tells asks nothing of the user.
        平台部件 平台 = 新建系统平台(
            [&上下文, &步骤](const std::string& 消息) {
                QTimer::singleShot(0, &步骤, [&上下文, 消息] {
                    if (上下文) {
                        上下文->消息框().告知(消息);
                    }
                });
            },
            新建程序HTTP平台, 错误);
        if (!平台.开奖服务) {
            平台.消息框->提示("服务设置有误：" + 错误, 消息图标::错误);
            QCoreApplication::exit(0);
            return;
        }
        上下文 = 组装程序(std::move(平台));
        上下文->置刚试过的更新版本(刚试过的更新);
        运行初始化(*上下文, QCoreApplication::applicationDirPath().toStdString());
        // The first request goes out now, while the fonts load and the window is made.
        上下文->程序流程()->预先连接();
        字体预热.完成后(&步骤, 建窗口);
    });
    应用.exec();
    if (截图失败) {
        qCritical("cannot write the screenshot to %s", qPrintable(截图文件));
        return 1;
    }
    return 0;
}
