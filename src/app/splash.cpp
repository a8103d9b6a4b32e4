// The splash window: a drawn banner above one line of progress text.
#include "app/splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "platform/qt/qt_text.h"

namespace k3 {

// Built on the application's font at each call, so the banner keeps its family.
QFont 横幅字体() {
    QFont 字体 = QApplication::font();
    字体.setPointSize(15);
    字体.setBold(true);
    return 字体;
}

namespace {

QPixmap 画横幅(const QString& 文字) {
    QPixmap 图(300, 93);
    QPainter 笔(&图);
    QLinearGradient 渐变(0, 0, 300, 93);
    渐变.setColorAt(0, QColor(150, 20, 30));
    渐变.setColorAt(1, QColor(210, 60, 40));
    // A new pixmap's contents are undefined, so the gradient has to cover all of it.
    笔.fillRect(图.rect(), 渐变);
    笔.setPen(Qt::white);
    笔.setFont(横幅字体());
    笔.drawText(图.rect(), Qt::AlignCenter, 文字);
    return 图;
}

} // namespace

SplashWindow::SplashWindow(const std::string& 软件名称, 类_结束请求& 结束)
    : QWidget(nullptr), 结束_(结束) {
    setObjectName("启动窗口");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing only hides the window; 类_启动窗口 owns it and deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(300, 184);
    setStyleSheet("SplashWindow { background: white; }");
    setAutoFillBackground(true);
    图片框1 = new QLabel(this);
    图片框1->setObjectName("图片框1");
    图片框1->setGeometry(0, 51, 300, 93);
    图片框1->setPixmap(画横幅(QString::fromStdString(软件名称)));
    标签1 = new QLabel("正在获取网络数据,请稍后……", this);
    标签1->setTextFormat(Qt::PlainText); // it shows the service's error texts too
    标签1->setObjectName("标签1");
    // The banner ends at 51 + 93 = 144, and 40 more pixels reach the window's height of 184.
    标签1->setGeometry(0, 144, 300, 40);
    标签1->setAlignment(Qt::AlignCenter);
}

void SplashWindow::closeEvent(QCloseEvent* 事件) {
    事件->accept();
    // 关闭 deletes the window instead of closing it, so taking the splash down does not come through
    // here and asks for no end.
    结束_.请求结束();
}

类_启动窗口::~类_启动窗口() {
    delete 窗口_.data();
}

bool 类_启动窗口::显示(std::string_view 消息) {
    if (窗口_) {
        return false;
    }
    窗口_ = new SplashWindow(版本_.软件名称, 结束_);
    窗口_->标签1->setText(到Q文本(消息));
    if (const QScreen* 屏幕 = QGuiApplication::primaryScreen()) {
        // For a work area of 1920 x 1040 at the origin, (959, 519) less (149, 91) puts the corner
        // at (810, 428).
        窗口_->move(屏幕->availableGeometry().center() - 窗口_->rect().center());
    }
    窗口_->show();
    return true;
}

bool 类_启动窗口::关闭() {
    if (!窗口_) {
        return false;
    }
    // Deleting clears the QPointer, so 显示 can open a new splash afterwards.
    delete 窗口_.data();
    return true;
}

} // namespace k3
