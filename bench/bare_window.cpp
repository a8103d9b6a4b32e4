// The yardstick of the start-up figure: a bare Qt window with the main window's widgets where the
// program has them, filled with fixed texts at once: no service, no settings, no threads.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>

namespace {

class BareWindow final : public QWidget {
public:
    BareWindow() {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(1000, 696);
        move(50, 50);
        const char* 按钮样式 =
            "QPushButton { background: #f4f4f4; border: 1px solid #c8c8c8; border-radius: 3px; }"
            "QPushButton:checked { background: #c0392b; color: white; border-color: #922b21; }";
        const char* 小标题 = "color: #c0392b; font-size: 15px; font-weight: bold;";
        标签("宸衡安徽快3全能版", {10, 4, 806, 24},
             "color: white; font-size: 15px; font-weight: bold;");
        for (const auto& [文本, 左] : {std::pair{"—", 944}, std::pair{"×", 972}}) {
            auto* b = new QPushButton(文本, this);
            b->setGeometry(左, 0, 28, 33);
            b->setStyleSheet("QPushButton { color: white; background: transparent; border: none; "
                             "font-size: 16px; }");
        }
        标签("实时开奖", {198, 42, 81, 24}, 小标题);
        标签("当前期号:20261214-041", {360, 62, 288, 16});
        标签("开奖剩余时间：", {720, 62, 200, 16});
        const int 号码左边[] = {372, 492, 612};
        const char* 号码[] = {"2", "2", "5"};
        for (int i = 0; i < 3; ++i) {
            auto* 球 = new QLabel(号码[i], this);
            球->setGeometry(号码左边[i], 99, 27, 28);
            球->setAlignment(Qt::AlignCenter);
            球->setStyleSheet("color: white; background: #c0392b; border-radius: 13px; "
                              "font-size: 17px; font-weight: bold;");
        }
        标签("09：59", {744, 102, 152, 24}, "color: #c0392b; font-size: 20px; font-weight: bold;");
        标签("计划", {198, 166, 81, 24}, 小标题);
        标签("公式期数设置", {811, 168, 77, 24});
        auto* 期数 = new QComboBox(this);
        期数->setGeometry(888, 169, 40, 20);
        期数->addItems({"1", "2", "3"});
        期数->setCurrentIndex(2);
        auto* 切换 = new QPushButton("切换", this);
        切换->setGeometry(927, 164, 57, 31);
        切换->setStyleSheet(按钮样式);
        标签("历史开奖", {7, 180, 176, 24}, 小标题);

        auto* 画板3 = new QWidget(this);
        画板3->setGeometry(195, 195, 800, 69);
        画板3->setAutoFillBackground(true);
        new QLabel("计划员", 画板3);
        const char* 计划员[] = {"红马计划", "超神计划", "蓝爵计划", "神龙计划",
                                "必中计划", "发财计划", "财神计划", "九天计划"};
        for (int i = 0; i < 8; ++i) {
            auto* b = new QPushButton(计划员[i], 画板3);
            b->setGeometry(8 + i * 100, 20, 80, 31);
            b->setCheckable(true);
            b->setChecked(i == 0);
            b->setStyleSheet(按钮样式);
        }
        auto* 计划 = new QLabel("计划", 画板3);
        计划->move(8, 52);

        auto* 表头 = new QLabel("     开奖期号        开奖号", this);
        表头->setGeometry(5, 207, 180, 25);
        表头->setStyleSheet("background: #c0392b; color: white;");
        auto* 历史 = new QTreeWidget(this);
        历史->setGeometry(5, 231, 180, 456);
        历史->setColumnCount(2);
        历史->setHeaderHidden(true);
        历史->setRootIsDecorated(false);
        历史->setColumnWidth(0, 80);
        历史->setIndentation(0);
        for (int i = 0; i < 50; ++i) {
            const int 期 = 41 - i > 0 ? 41 - i : 41 - i + 82;
            new QTreeWidgetItem(
                历史,
                {QString("%1").arg(期, 3, 10, QChar('0')),
                 QString("%1,%2,%3").arg(i % 6 + 1).arg((i / 6) % 6 + 1).arg((i / 36) % 6 + 1)});
        }

        auto* 画板2 = new QWidget(this);
        画板2->setGeometry(195, 265, 800, 198);
        auto* 画板1 = new QWidget(画板2);
        画板1->setGeometry(0, 0, 792, 255);
        画板1->setAutoFillBackground(true);
        const char* 玩法[] = {"和值大小",  "和值单双",     "独胆定1码", "独胆定2码",
                              "个位定2码", "个位定3码",    "个位定4码", "十位定2码",
                              "十位定3码", "十位定4码",    "百位定2码", "百位定3码",
                              "百位定4码", "三不同号通选", "二不同号",  "二同号复选"};
        for (int i = 0; i < 16; ++i) {
            auto* b = new QPushButton(玩法[i], 画板1);
            b->setGeometry(10 + (i % 5) * 160, 5 + (i / 5) * 32, 140, 29);
            b->setCheckable(true);
            b->setStyleSheet(按钮样式);
        }
        auto* 滚动条 = new QScrollBar(Qt::Vertical, 画板2);
        滚动条->setGeometry(791, 1, 12, 197);

        auto* 计划框 = new QPlainTextEdit(this);
        计划框->setGeometry(195, 474, 544, 213);
        计划框->setReadOnly(true);
        for (const char* 按 : {"统计", "群发分享", "复制"}) {
            auto* b = new QPushButton(按, this);
            b->setStyleSheet(按钮样式);
            b->setGeometry(std::strcmp(按, "统计") == 0       ? QRect(583, 481, 57, 31)
                           : std::strcmp(按, "群发分享") == 0 ? QRect(642, 481, 79, 31)
                                                              : QRect(662, 652, 57, 31));
        }
        auto* 广告 = new QTextBrowser(this);
        广告->setGeometry(749, 474, 246, 213);
        广告->setHtml("<h3>安徽快3 开奖计划</h3><p>本地开奖服务：每期开奖后自动刷新计划。</p>");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter 画(this);
        画.fillRect(rect(), QColor(246, 242, 238));
        QLinearGradient 渐变(0, 0, width(), 0);
        渐变.setColorAt(0, QColor(150, 20, 30));
        渐变.setColorAt(1, QColor(210, 60, 40));
        画.fillRect(QRect(0, 0, width(), 33), 渐变);
        画.setPen(QColor(220, 200, 190));
        画.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void 标签(const QString& 文本, QRect 位置, const char* 样式 = "") {
        auto* 控件 = new QLabel(文本, this);
        控件->setGeometry(位置);
        控件->setAttribute(Qt::WA_TranslucentBackground);
        控件->setStyleSheet(QString("background: transparent; ") + 样式);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication 应用(argc, argv);
    QFont 字体("WenQuanYi Micro Hei", 9);
    QApplication::setFont(字体);
    BareWindow 窗口;
    窗口.show();
    // As the program does: the moment is taken once the shown window has been painted.
    if (argc > 1 && std::strcmp(argv[1], "--report-filled") == 0) {
        QTimer::singleShot(0, &窗口, [] {
            std::printf("filled_at_ms %lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
        });
    }
    return 应用.exec();
}
