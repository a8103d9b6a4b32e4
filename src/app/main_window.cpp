// The main window: its controls at their design places and the handlers of their events.
#include "app/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>

#include "app/context.h"
#include "app/program_flow.h"
#include "app/statistics_window.h"
#include "app/trend_window.h"
#include "platform/qt/qt_text.h"
#include "program/refresh_cycle.h"
#include "program/window_place.h"
#include "text/numbers.h"

namespace k3 {

namespace {

QLabel* 标签(QWidget* 父, const char* 名, const QString& 文本, QRect 位置, const char* 样式 = "") {
    auto* 控件 = new QLabel(文本, 父);
    // Service texts reach these labels: Qt would take a text that looks like markup as rich text,
    // with its styles, and load what its images name.
    控件->setTextFormat(Qt::PlainText);
    控件->setObjectName(名);
    控件->setGeometry(位置);
    控件->setAttribute(Qt::WA_TranslucentBackground);
    控件->setStyleSheet(QString("background: transparent; ") + 样式);
    return 控件;
}

QPushButton* 按钮(QWidget* 父, const char* 名, const QString& 文本, QRect 位置) {
    auto* 控件 = new QPushButton(文本, 父);
    控件->setObjectName(名);
    控件->setGeometry(位置);
    控件->setCursor(Qt::PointingHandCursor);
    return 控件;
}

const char* const 按钮样式 =
    "QPushButton { background: #f4f4f4; border: 1px solid #c8c8c8; border-radius: 3px; }"
    "QPushButton:hover { border-color: #c0392b; }"
    "QPushButton:checked { background: #c0392b; color: white; border-color: #922b21; }";

constexpr int 标题栏高 = 33;

constexpr int 开奖时间字号 = 20;

QString 开奖时间样式(int 字号) {
    return QString("color: #c0392b; font-size: %1px; font-weight: bold;").arg(字号);
}

} // namespace

MainWindow::MainWindow(类_应用上下文& 上下文) : QWidget(nullptr), 上下文_(上下文) {
    setObjectName("主窗口");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(1000, 696);
    move(50, 50);
    建控件();
    上下文_.刷新周期()->绑定显示(this);
    上下文_.程序流程()->绑定窗口(this);
}

MainWindow::~MainWindow() {
    // The window going ends the countdown first; nothing may tick into half-destroyed controls.
    置时钟(true);
    if (上下文_.刷新周期()) {
        上下文_.刷新周期()->绑定显示(nullptr);
    }
    if (上下文_.程序流程()) {
        上下文_.程序流程()->绑定窗口(nullptr);
    }
}

void MainWindow::建控件() {
    透明标签_窗口标题 = 标签(this, "透明标签_窗口标题", "岚拓重庆时时彩计划全能版",
                             {10, 4, 806, 24}, "color: white; font-size: 15px; font-weight: bold;");
    图形按钮2 = 按钮(this, "图形按钮2", "—", {944, 0, 28, 33});
    图形按钮1 = 按钮(this, "图形按钮1", "×", {972, 0, 28, 33});
    for (QPushButton* b : {图形按钮2, 图形按钮1}) {
        b->setStyleSheet("QPushButton { color: white; background: transparent; border: none; "
                         "font-size: 16px; } QPushButton:hover { background: #e74c3c; }");
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(图形按钮2, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(图形按钮1, &QPushButton::clicked, this, &QWidget::close);

    const char* 小标题 = "color: #c0392b; font-size: 15px; font-weight: bold;";
    透明标签4 = 标签(this, "透明标签4", "实时开奖", {198, 42, 81, 24}, 小标题);
    透明标签_当前期号 = 标签(this, "透明标签_当前期号", "当前期号:00000000-00", {360, 62, 288, 16});
    透明标签17 = 标签(this, "透明标签17", "开奖剩余时间：", {720, 62, 200, 16});
    图片框1 = 标签(this, "图片框1", "", {416, 88, 56, 56});
    图片框2 = 标签(this, "图片框2", "", {536, 88, 56, 56});
    const int 号码左边[] = {372, 432, 492, 552, 612};
    QLabel** 号码[] = {&透明标签_开奖1, &透明标签_开奖2, &透明标签_开奖3, &透明标签_开奖4,
                       &透明标签_开奖5};
    for (int i = 0; i < 5; ++i) {
        const QByteArray 名 = "透明标签_开奖" + QByteArray::number(i + 1);
        auto* 号码标签 = new QLabel("0", this);
        号码标签->setTextFormat(Qt::PlainText);
        号码标签->setObjectName(名);
        号码标签->setGeometry(号码左边[i], 99, 27, 28);
        号码标签->setAlignment(Qt::AlignCenter);
        号码标签->setStyleSheet("color: white; background: #c0392b; border-radius: 13px; "
                                "font-size: 17px; font-weight: bold;");
        *号码[i] = 号码标签;
    }
    // This edition draws three numbers; the second and fourth labels stay unused.
    透明标签_开奖2->hide();
    透明标签_开奖4->hide();
    透明标签_开奖时间 = 标签(this, "透明标签_开奖时间", "00：00：00", {744, 102, 152, 24},
                             开奖时间样式(开奖时间字号).toUtf8().constData());
    // Shown only while the service does not answer the polls.
    透明标签_连接状态 = 标签(this, "透明标签_连接状态", "", {720, 134, 270, 20},
                             "color: #c0392b; font-weight: bold;");
    透明标签_连接状态->hide();
    透明标签3 = 标签(this, "透明标签3", "计划", {198, 166, 81, 24}, 小标题);
    透明标签7 = 标签(this, "透明标签7", "公式期数设置", {811, 168, 77, 24});
    组合框_公式期数 = new QComboBox(this);
    组合框_公式期数->setObjectName("组合框_公式期数");
    组合框_公式期数->setGeometry(888, 169, 40, 20);
    组合框_公式期数->addItems({"1", "2", "3"});
    超级按钮_切换 = 按钮(this, "超级按钮_切换", "切换", {927, 164, 57, 31});
    超级按钮_切换->setStyleSheet(按钮样式);
    connect(超级按钮_切换, &QPushButton::clicked, this, [this] { 切换被点击(); });
    透明标签2 = 标签(this, "透明标签2", "历史开奖", {7, 180, 176, 24}, 小标题);

    画板3 = new QWidget(this);
    画板3->setObjectName("画板3");
    画板3->setGeometry(195, 195, 800, 69);
    画板3->setAutoFillBackground(true);
    透明标签8 = 标签(画板3, "透明标签8", "计划员", {8, 3, 60, 16});
    超级按钮_计划员 = 按钮(画板3, "超级按钮_计划员", "", {8, 20, 140, 31});
    超级按钮_计划员->setCheckable(true);
    超级按钮_计划员->setStyleSheet(按钮样式);
    超级按钮_计划员->hide(); // a template: only its copies are shown
    透明标签9 = 标签(画板3, "透明标签9", "计划", {8, 52, 60, 16});

    标签1 = new QLabel("     开奖期号        开奖号", this);
    标签1->setObjectName("标签1");
    标签1->setGeometry(5, 207, 180, 25);
    标签1->setStyleSheet("background: #c0392b; color: white;");
    超级列表框_历史开奖 = new QTreeWidget(this);
    超级列表框_历史开奖->setObjectName("超级列表框_历史开奖");
    超级列表框_历史开奖->setGeometry(5, 231, 180, 456);
    超级列表框_历史开奖->setColumnCount(2);
    超级列表框_历史开奖->setHeaderHidden(true);
    超级列表框_历史开奖->setRootIsDecorated(false);
    超级列表框_历史开奖->setColumnWidth(0, 80);
    超级列表框_历史开奖->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    超级列表框_历史开奖->setIndentation(0);
    超级列表框_历史开奖->setSelectionMode(QAbstractItemView::SingleSelection);

    画板2 = new QWidget(this);
    画板2->setObjectName("画板2");
    画板2->setGeometry(195, 265, 800, 198);
    画板1 = new QWidget(画板2);
    画板1->setObjectName("画板1");
    画板1->setGeometry(0, 0, 792, 255);
    画板1->setAutoFillBackground(true);
    超级按钮_公式 = 按钮(画板1, "超级按钮_公式", "", {8, 8, 140, 31});
    超级按钮_公式->setCheckable(true);
    超级按钮_公式->setStyleSheet(按钮样式);
    超级按钮_公式->hide();
    多功能条_计划 = new QScrollBar(Qt::Vertical, 画板2);
    多功能条_计划->setObjectName("多功能条_计划");
    多功能条_计划->setGeometry(791, 1, 12, 197);
    connect(多功能条_计划, &QScrollBar::valueChanged, this,
            [this](int 位置) { 画板1->move(0, -位置); });
    画板1->installEventFilter(this);

    编辑框_计划 = new QPlainTextEdit(this);
    编辑框_计划->setObjectName("编辑框_计划");
    编辑框_计划->setGeometry(195, 474, 544, 213);
    // Read-only still lets the user select, navigate and copy; Ctrl+X is turned into a copy below.
    编辑框_计划->setReadOnly(true);
    编辑框_计划->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    编辑框_计划->setContextMenuPolicy(Qt::NoContextMenu);
    编辑框_计划->installEventFilter(this);
    超级按钮_群发 = 按钮(this, "超级按钮_群发", "群发分享", {642, 481, 79, 31});
    超级按钮_群发->setStyleSheet(按钮样式);
    connect(超级按钮_群发, &QPushButton::clicked, this, [this] { 群发被点击(); });
    超级按钮_统计 = 按钮(this, "超级按钮_统计", "统计", {583, 481, 57, 31});
    超级按钮_统计->setStyleSheet(按钮样式);
    connect(超级按钮_统计, &QPushButton::clicked, this, [this] { 统计被点击(); });
    超级按钮_走势 = 按钮(this, "超级按钮_走势", "走势图", {516, 481, 65, 31});
    超级按钮_走势->setStyleSheet(按钮样式);
    connect(超级按钮_走势, &QPushButton::clicked, this, [this] { 走势被点击(); });
    超级按钮_复制 = 按钮(this, "超级按钮_复制", "复制", {662, 652, 57, 31});
    超级按钮_复制->setStyleSheet(按钮样式);
    connect(超级按钮_复制, &QPushButton::clicked, this, [this] { 复制被点击(); });

    超文本浏览框1 = new 类_广告框(this);
    超文本浏览框1->setObjectName("超文本浏览框1");
    超文本浏览框1->setGeometry(749, 474, 246, 213);
    超文本浏览框1->setOpenLinks(false);
    超文本浏览框1->setOpenExternalLinks(false);
    connect(超文本浏览框1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& 地址) { 广告链接被点击(地址); });

    时钟_剩余开奖时间 = new QTimer(this);
    时钟_剩余开奖时间->setObjectName("时钟_剩余开奖时间");
    connect(时钟_剩余开奖时间, &QTimer::timeout, this, [this] { 上下文_.刷新周期()->节拍(); });

    上下文_.计划员矩阵()->置点击处理([this](QPushButton* b) { 计划员按钮被点击(b); });
    上下文_.公式矩阵()->置点击处理([this](QPushButton* b) { 公式按钮被点击(b); });
}

void MainWindow::创建(完成处理 完成) {
    auto& 上下文 = 上下文_;
    上下文.置主窗口配置路径(当前目录配置路径());
    上下文.配置文件().隐藏(上下文.主窗口配置路径());
    放置窗口();
    置标题(上下文.版本().软件名称);
    QPalette 白底 = palette();
    白底.setColor(QPalette::Window, Qt::white);
    画板3->setPalette(白底);
    画板1->setPalette(白底);
    超级列表框_历史开奖->clear();
    const int 期数 = 到整数(
        上下文.配置文件().读文本(上下文.主窗口配置路径(), 上下文.版本().软件名称, "公式期数", "3"));
    // A stored value outside the list would leave it without a period: the default applies.
    组合框_公式期数->setCurrentIndex(
        期数 >= 1 && 期数 <= 组合框_公式期数->count() ? 期数 - 1 : 组合框_公式期数->count() - 1);
    上下文.程序流程()->启动(上下文.版本().玩法列表, 超级按钮_计划员, 超级按钮_公式,
                            [this, 完成 = std::move(完成)](bool 继续) {
                                if (继续) {
                                    for (const auto& 行 : 上下文_.公式矩阵()->取所有按钮()) {
                                        for (const auto& b : 行) {
                                            if (b) {
                                                b->installEventFilter(this);
                                            }
                                        }
                                    }
                                    设置滚动条();
                                    activateWindow();
                                }
                                完成(继续);
                            });
}

namespace {

constexpr const char* 左键名 = "窗口左";
constexpr const char* 上键名 = "窗口上";

} // namespace

void MainWindow::放置窗口() {
    auto& 配置 = 上下文_.配置文件();
    // A value that is not a number (edited by hand) counts as none: the first place.
    const auto 读 = [&](const char* 键) {
        const std::string 文本 =
            配置.读文本(上下文_.主窗口配置路径(), 上下文_.版本().软件名称, 键, "50");
        const bool 是数 =
            !文本.empty() && 文本.find_first_not_of("-0123456789") == std::string::npos;
        return 是数 ? 到整数(文本) : 50;
    };
    const 窗口位置 想要{读(左键名), 读(上键名)};
    // The screen under the window's middle; one that has gone since leaves it to the primary.
    const QScreen* 屏幕 =
        QGuiApplication::screenAt(QPoint(想要.左 + width() / 2, 想要.上 + height() / 2));
    if (屏幕 == nullptr) {
        屏幕 = QGuiApplication::primaryScreen();
    }
    if (屏幕 == nullptr) {
        move(想要.左, 想要.上);
        return;
    }
    const QRect 区 = 屏幕->availableGeometry();
    const 窗口位置 位置 =
        放入工作区(想要, width(), height(), {区.left(), 区.top(), 区.width(), 区.height()});
    move(位置.左, 位置.上);
}

void MainWindow::保存位置() {
    auto& 配置 = 上下文_.配置文件();
    const std::string& 路径 = 上下文_.主窗口配置路径();
    const std::string& 节 = 上下文_.版本().软件名称;
    const std::string 左 = 整数到文本(x());
    const std::string 上 = 整数到文本(y());
    // Both in one replacement of the file, and only when the place changed.
    if (配置.读文本(路径, 节, 左键名, {}) != 左 || 配置.读文本(路径, 节, 上键名, {}) != 上) {
        配置.写多项(路径, 节, {{左键名, 左}, {上键名, 上}});
    }
}

void MainWindow::首次激活(完成处理 完成) {
    上下文_.程序流程()->首次刷新([this, 完成 = std::move(完成)](bool 继续) {
        if (继续) {
            置时钟(false);
            上下文_.置已启动();
        }
        完成(继续);
    });
}

void MainWindow::预先绘制(std::function<void()> 完成) {
    std::deque<std::function<void()>> 步骤;
    // The window on the display, not yet mapped, and the memory it is painted into, a band at a
    // time: the first write to each of its pages costs the kernel a fault, which happens here
    // rather than in the first paint.
    步骤.emplace_back([this] { (void)winId(); });
    constexpr int 带数 = 4;
    for (int 带 = 0; 带 < 带数; ++带) {
        步骤.emplace_back([this, 带] {
            QBackingStore* 存储 = backingStore();
            if (!存储) {
                return;
            }
            存储->resize(size());
            const int 高 = (height() + 带数 - 1) / 带数;
            const QRect 区域(0, 带 * 高, width(), 高);
            存储->beginPaint(QRegion(区域));
            if (QPaintDevice* 设备 = 存储->paintDevice()) {
                QPainter 笔(设备);
                笔.fillRect(区域, palette().window());
            }
            存储->endPaint();
        });
    }
    for (QWidget* 子 : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (子->isHidden()) {
            continue;
        }
        // Each part is drawn where it will stand, into the memory the bands above made ready:
        // the glyphs and styles it makes are those the first paint uses, and no picture of its
        // own has to be made and faulted in for it.
        步骤.emplace_back([this, 子 = QPointer<QWidget>(子)] {
            QBackingStore* 存储 = backingStore();
            if (!子 || !存储) {
                return;
            }
            子->ensurePolished();
            const QRect 区域 = 子->geometry();
            存储->beginPaint(QRegion(区域));
            if (QPaintDevice* 设备 = 存储->paintDevice()) {
                子->render(设备, 区域.topLeft());
            }
            存储->endPaint();
        });
    }
    预先绘制下一部分(std::move(步骤), std::move(完成));
}

void MainWindow::预先绘制下一部分(std::deque<std::function<void()>> 步骤,
                                  std::function<void()> 完成) {
    if (步骤.empty() || 预绘已停_) {
        完成();
        return;
    }
    步骤.front()();
    步骤.pop_front();
    QTimer::singleShot(0, &守_, [this, 步骤 = std::move(步骤), 完成 = std::move(完成)]() mutable {
        预先绘制下一部分(std::move(步骤), std::move(完成));
    });
}

void MainWindow::设置滚动条() {
    int 差 = 画板1->height() - 画板2->height();
    if (差 <= 0) {
        多功能条_计划->hide();
        差 = 0;
    }
    多功能条_计划->setMaximum(差);
    多功能条_计划->setValue(0);
}

void MainWindow::载入广告(const std::string& 地址) {
    if (!是网页地址(地址)) {
        return;
    }
    struct 页应答 {
        std::string 地址;
        精简广告页 页;
    };
    上下文_.广告线程().执行(
        &守_,
        [地址](类_开奖数据源& 服务) {
            网页 页面 = 服务.取网页(地址);
            return 页应答{std::move(页面.地址), 精简广告页面(页面.正文)};
        },
        [this](页应答 应答) { 显示广告(应答.地址, std::move(应答.页)); });
}

void MainWindow::显示广告(const std::string& 地址, 精简广告页 页) {
    const QUrl 页面地址(到Q文本(地址));
    std::vector<std::string> 图片地址;
    for (const 广告图片& 图 : 页.图片) {
        // Only over http or https from the page's own host: the page chooses no other place the
        // program reads from.
        const QUrl 图址 = 页面地址.resolved(QUrl(到Q文本(图.地址)));
        const bool 可取 = 页面地址.isValid() &&
                          图址.host().compare(页面地址.host(), Qt::CaseInsensitive) == 0 &&
                          图址.port(-1) == 页面地址.port(-1) &&
                          是网页地址(图址.toString(QUrl::FullyEncoded).toStdString());
        图片地址.push_back(可取 ? 图址.toString(QUrl::FullyEncoded).toStdString() : std::string());
    }
    const int 页号 = 超文本浏览框1->显示(std::move(页), 到Q文本(地址));
    for (std::size_t i = 0; i < 图片地址.size(); ++i) {
        if (图片地址[i].empty()) {
            continue;
        }
        上下文_.广告线程().执行(
            &守_,
            [图址 = 图片地址[i]](类_开奖数据源& 服务) {
                const 网页图片 图 = 服务.取图片(图址);
                return 解码广告图片(图.字节, 图.内容类型);
            },
            [this, 页号, i](QImage 图) { 超文本浏览框1->加入图片(页号, i, std::move(图)); });
    }
}

void MainWindow::显示计划文本(const std::string& 文本) {
    编辑框_计划->setPlainText(QString::fromStdString(文本));
    编辑框_计划->moveCursor(QTextCursor::End);
    // Every refresh of the plan box follows a draw, a planner or a recomputation: the statistics
    // follow it while they are shown.
    if (统计窗口_ && 统计窗口_->isVisible()) {
        统计窗口_->刷新();
    }
    if (走势窗口_ && 走势窗口_->isVisible()) {
        走势窗口_->刷新();
    }
}

void MainWindow::置开奖时间(std::string_view 文本) {
    const QString 新 = 到Q文本(文本);
    if (新 == 透明标签_开奖时间->text()) {
        return;
    }
    // A longer text than the countdown (the late draw's) gets a smaller type, so that it is
    // read whole in the label's own place.
    QFont 字体 = 透明标签_开奖时间->font();
    字体.setPixelSize(开奖时间字号);
    const int 需宽 = QFontMetrics(字体).horizontalAdvance(新);
    const int 可宽 = 透明标签_开奖时间->width();
    const int 字号 =
        需宽 > 可宽 ? std::max(10, 开奖时间字号 * 可宽 / std::max(需宽, 1)) : 开奖时间字号;
    if (字号 != 开奖时间当前字号_) {
        开奖时间当前字号_ = 字号;
        透明标签_开奖时间->setStyleSheet(QString("background: transparent; ") + 开奖时间样式(字号));
    }
    透明标签_开奖时间->setText(新);
}

void MainWindow::加入历史行(std::string_view 期号, std::string_view 开奖号) {
    超级列表框_历史开奖->insertTopLevelItem(
        0, new QTreeWidgetItem(QStringList{到Q文本(期号), 到Q文本(开奖号)}));
}

void MainWindow::清空历史() {
    超级列表框_历史开奖->clear();
}

void MainWindow::置当前开奖(std::string_view 标签文本, std::string_view 开奖号) {
    透明标签_当前期号->setText(到Q文本(标签文本));
    QLabel* const 号码标签[] = {透明标签_开奖1, 透明标签_开奖3, 透明标签_开奖5};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t 位置 = 2 * i;
        const std::string_view 字 =
            位置 < 开奖号.size() ? 开奖号.substr(位置, 1) : std::string_view();
        号码标签[i]->setText(到Q文本(整数到文本(到整数(字))));
    }
}

void MainWindow::置连接状态(std::string_view 文本) {
    透明标签_连接状态->setText(到Q文本(文本));
    透明标签_连接状态->setVisible(!文本.empty());
}

void MainWindow::置标题(std::string_view 文本) {
    透明标签_窗口标题->setText(到Q文本(文本));
    setWindowTitle(到Q文本(文本));
}

void MainWindow::置时钟(bool 停止) {
    if (停止) {
        时钟_剩余开奖时间->stop();
    } else {
        时钟_剩余开奖时间->start(100);
    }
}

int MainWindow::取公式期数() const {
    return 到整数(组合框_公式期数->currentText().toStdString());
}

void MainWindow::保存公式期数(int 期数) {
    auto& 配置 = 上下文_.配置文件();
    const std::string 值 = 整数到文本(期数);
    // Writing the file waits until the disk has it, which holds the window for as long as a busy
    // disk takes; a count the file already holds, as after every start but the first, is left be.
    if (配置.读文本(上下文_.主窗口配置路径(), 上下文_.版本().软件名称, "公式期数", {}) == 值) {
        return;
    }
    配置.写文本(上下文_.主窗口配置路径(), 上下文_.版本().软件名称, "公式期数", 值);
}

void MainWindow::计划员按钮被点击(QPushButton* 按钮) {
    if (!按钮->isChecked()) {
        // One planner is always active: clicking it again changes nothing.
        按钮->setChecked(true);
        return;
    }
    for (const auto& 行 : 上下文_.计划员矩阵()->取所有按钮()) {
        for (const auto& 其他 : 行) {
            if (其他 && 其他 != 按钮 && 其他->isChecked()) {
                其他->setChecked(false);
            }
        }
    }
    上下文_.刷新周期()->计划板().切换计划员(按钮->text().toStdString());
    上下文_.程序流程()->保存选择();
}

void MainWindow::公式按钮被点击(QPushButton* 按钮) {
    上下文_.刷新周期()->计划板().切换玩法(按钮->text().toStdString(), 按钮->isChecked());
    上下文_.程序流程()->保存选择();
}

void MainWindow::切换被点击() {
    上下文_.刷新周期()->重算计划();
}

void MainWindow::复制被点击() {
    QApplication::clipboard()->setText(编辑框_计划->toPlainText());
    const QPoint 点(x() + 超级按钮_复制->x() + 超级按钮_复制->width() / 2,
                    y() + 超级按钮_复制->y());
    QToolTip::showText(点, "已复制到剪辑版", this);
}

void MainWindow::群发被点击() {
    emit groupSendRequested();
}

// What the trend and statistics windows read the draws from.
开奖来源 MainWindow::窗口开奖来源() {
    return {.时钟 = 上下文_.时钟(), .刷新周期 = *上下文_.刷新周期(), .档案 = [&上下文 = 上下文_] {
                return 上下文.档案();
            }};
}

void MainWindow::走势被点击() {
    if (!走势窗口_) {
        走势窗口_ = new TrendWindow(窗口开奖来源(), this);
    }
    走势窗口_->刷新();
    走势窗口_->show();
    走势窗口_->raise();
    走势窗口_->activateWindow();
}

void MainWindow::统计被点击() {
    if (!统计窗口_) {
        统计窗口_ = new StatisticsWindow({.来源 = 窗口开奖来源(),
                                          .玩法模式表 = *上下文_.玩法模式表(),
                                          .计划引擎 = *上下文_.计划引擎(),
                                          .版本 = 上下文_.版本()},
                                         this);
        connect(
            统计窗口_, &StatisticsWindow::planChosen, this,
            [this](const QString& 计划员, const QString& 玩法) { 选择计划员与玩法(计划员, 玩法); });
    }
    统计窗口_->刷新();
    统计窗口_->show();
    统计窗口_->raise();
    统计窗口_->activateWindow();
}

void MainWindow::选择计划员与玩法(const QString& 计划员, const QString& 玩法) {
    // Through the buttons themselves, so that their states and the plan box agree as after a
    // click of the user's.
    for (const auto& 行 : 上下文_.公式矩阵()->取所有按钮()) {
        for (const auto& b : 行) {
            if (b && b->text() == 玩法 && !b->isChecked()) {
                b->click();
            }
        }
    }
    for (const auto& 行 : 上下文_.计划员矩阵()->取所有按钮()) {
        for (const auto& b : 行) {
            if (b && b->text() == 计划员 && !b->isChecked()) {
                b->click();
            }
        }
    }
}

void MainWindow::广告链接被点击(const QUrl& 链接) {
    // As in a browser, a link is relative to the page's address: "a.html", "/promo", "?q" and
    // "//host/x" each name a whole address only once resolved against it.
    const QUrl 页面地址(超文本浏览框1->property("地址").toString());
    const QUrl 地址 = 页面地址.isValid() ? 页面地址.resolved(链接) : 链接;
    const std::string 文本 = 地址.toString(QUrl::FullyEncoded).toStdString();
    if (!上下文_.已启动()) {
        载入广告(文本);
        return;
    }
    // After start-up every link goes to the desktop's browser and the box keeps its page.
    上下文_.浏览器().打开网址(文本);
}

bool MainWindow::eventFilter(QObject* 对象, QEvent* 事件) {
    if (对象 == 编辑框_计划 && 事件->type() == QEvent::KeyPress) {
        auto* 键 = static_cast<QKeyEvent*>(事件);
        if (键->matches(QKeySequence::Cut)) {
            编辑框_计划->copy();
            return true;
        }
        return false;
    }
    if (事件->type() == QEvent::Wheel && (对象 == 画板1 || 对象->parent() == 画板1)) {
        auto* 滚轮 = static_cast<QWheelEvent*>(事件);
        const int 格数 = 滚轮->angleDelta().y() / 120;
        多功能条_计划->setValue(多功能条_计划->value() - 15 * 格数);
        return true;
    }
    return QWidget::eventFilter(对象, 事件);
}

void MainWindow::closeEvent(QCloseEvent* 事件) {
    置时钟(true);
    事件->accept();
    上下文_.请求结束();
}

void MainWindow::mousePressEvent(QMouseEvent* 事件) {
    // The window has no system frame: its title bar drags it.
    if (事件->button() == Qt::LeftButton && 事件->position().y() < 标题栏高) {
        正在拖动_ = true;
        拖动起点_ = 事件->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(事件);
}

void MainWindow::mouseMoveEvent(QMouseEvent* 事件) {
    if (正在拖动_ && (事件->buttons() & Qt::LeftButton)) {
        move(事件->globalPosition().toPoint() - 拖动起点_);
    } else {
        正在拖动_ = false;
    }
    QWidget::mouseMoveEvent(事件);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* 事件) {
    if (正在拖动_ && 事件->button() == Qt::LeftButton) {
        正在拖动_ = false;
        保存位置();
    }
    QWidget::mouseReleaseEvent(事件);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter 笔(this);
    笔.fillRect(rect(), QColor(246, 242, 238));
    QLinearGradient 渐变(0, 0, width(), 0);
    渐变.setColorAt(0, QColor(150, 20, 30));
    渐变.setColorAt(1, QColor(210, 60, 40));
    笔.fillRect(QRect(0, 0, width(), 标题栏高), 渐变);
    笔.setPen(QColor(220, 200, 190));
    笔.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace k3
