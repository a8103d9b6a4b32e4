// The group-send window and its broadcast.
#include "broadcast/group_send_window.h"

#include "broadcast/broadcast_text.h"
#include "broadcast/wayland_notice.h"
#include "text/split.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace k3 {
namespace {

constexpr QSize 窗口大小(757, 477);

// The window's outline is cut from its background: white is the transparent colour.
QPixmap 画背景() {
    QPixmap 图(窗口大小);
    图.fill(Qt::white);
    QPainter 画(&图);
    画.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath 外框;
    外框.addRoundedRect(QRectF(0, 0, 窗口大小.width() - 1, 窗口大小.height() - 1), 14, 14);
    画.fillPath(外框, QColor(0xB2, 0x1E, 0x24));
    QPainterPath 内框;
    内框.addRoundedRect(QRectF(24, 24, 窗口大小.width() - 49, 窗口大小.height() - 49), 8, 8);
    画.fillPath(内框, QColor(0xFB, 0xF4, 0xE8));
    // The close mark sits under the captionless close button.
    画.setPen(QPen(QColor(0xFB, 0xF4, 0xE8), 2));
    画.drawLine(723, 3 + 17, 733, 13 + 17);
    画.drawLine(733, 3 + 17, 723, 13 + 17);
    return 图;
}

QLabel* 标签(QWidget* 父, const char* 名, const QString& 文本, QRect 位置) {
    auto* 控件 = new QLabel(文本, 父);
    控件->setTextFormat(
        Qt::PlainText); // window titles and the user's settings are shown as written
    控件->setObjectName(名);
    控件->setGeometry(位置);
    return 控件;
}

QPushButton* 按钮(QWidget* 父, const char* 名, const QString& 文本, QRect 位置) {
    auto* 控件 = new QPushButton(文本, 父);
    控件->setObjectName(名);
    控件->setGeometry(位置);
    return 控件;
}

关闭回答 问后台发送(QWidget* 父) {
    switch (QMessageBox::question(父, "信息：", "是否后台继续发送",
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return 关闭回答::是;
    case QMessageBox::No:
        return 关闭回答::否;
    default:
        return 关闭回答::取消;
    }
}

} // namespace

GroupSendWindow::GroupSendWindow(群发依赖 依赖)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), 依赖_(std::move(依赖)) {
    setObjectName("群发分享");
    setWindowTitle("群发分享");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(窗口大小);
    背景_ = 画背景();
    setMask(背景_.createMaskFromColor(Qt::white, Qt::MaskInColor));

    标签8 = 标签(this, "标签8", "选择需要群发的QQ群", {50, 36, 232, 24});
    选择列表框1 = new QListWidget(this);
    选择列表框1->setObjectName("选择列表框1");
    选择列表框1->setGeometry(43, 67, 318, 359);
    标签3 = 标签(this, "标签3", "计划结束语：", {400, 34, 248, 24});
    编辑框2 = new QPlainTextEdit(this);
    编辑框2->setObjectName("编辑框2");
    编辑框2->setGeometry(394, 67, 318, 178);
    超级按钮_带上期号 = 按钮(this, "超级按钮_带上期号", "群发时带上期号", {392, 255, 136, 24});
    超级按钮_带上期号->setCheckable(true);
    超级按钮_保存 = 按钮(this, "超级按钮_保存", "保存", {652, 256, 61, 25});
    标签1 =
        标签(this, "标签1", "打开需要群发的QQ群或微信窗口\n主要群发的时候窗口不要合并\n不要最小化",
             {400, 299, 320, 75});
    超级按钮_开始发送 = 按钮(this, "超级按钮_开始发送", "开始发送", {458, 370, 202, 68});
    超级按钮_关闭 = 按钮(this, "超级按钮_关闭", "", {720, 17, 16, 16});
    超级按钮_关闭->setFlat(true);
    时钟1 = new QTimer(this);
    时钟1->setObjectName("时钟1");

    列表框_ = std::make_unique<类_Qt勾选列表框>(*选择列表框1);
    依赖_.聊天窗口列表.置类名表(读聊天窗口类名表(依赖_.配置文件, 依赖_.设置位置));
    依赖_.聊天窗口列表.绑定列表框(列表框_.get());
    编辑框2->setPlainText(
        QString::fromStdString(替换文本(读结束语(依赖_.配置文件, 依赖_.设置位置), "\r\n", "\n")));
    超级按钮_带上期号->setChecked(读带上开奖号(依赖_.配置文件, 依赖_.设置位置));

    connect(时钟1, &QTimer::timeout, this, [this] { 依赖_.聊天窗口列表.刷新窗口列表(); });
    connect(超级按钮_保存, &QPushButton::clicked, this,
            [this] { 写结束语(依赖_.配置文件, 依赖_.设置位置, 结束语()); });
    connect(超级按钮_带上期号, &QPushButton::clicked, this,
            [this](bool 选中) { 写带上开奖号(依赖_.配置文件, 依赖_.设置位置, 选中); });
    connect(超级按钮_开始发送, &QPushButton::clicked, this, [this] { 开始发送被点击(); });
    // Closing by this button asks the same question as any other close, so sending never
    // goes on unseen without the user having chosen it.
    connect(超级按钮_关闭, &QPushButton::clicked, this, [this] { close(); });
    时钟1->start(200);
}

GroupSendWindow::~GroupSendWindow() {
    时钟1->stop();
    依赖_.聊天窗口列表.绑定列表框(nullptr);
}

std::string GroupSendWindow::结束语() const {
    return 替换文本(编辑框2->toPlainText().toStdString(), "\n", "\r\n");
}

void GroupSendWindow::开始发送被点击() {
    if (依赖_.正在群发) {
        依赖_.正在群发 = false;
        超级按钮_开始发送->setText("开始发送");
        return;
    }
    依赖_.正在群发 = true;
    超级按钮_开始发送->setText("停止发送");
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    执行群发();
}

void GroupSendWindow::执行群发() {
    if (!依赖_.正在群发) {
        return;
    }
    std::string 尾 = 结束语();
    if (超级按钮_带上期号->isChecked()) {
        尾 = 开奖行(依赖_.最新开奖()) + 尾;
    }
    依赖_.聊天窗口列表.发送到选中窗口(组成群发文本(依赖_.计划文本表(), 尾));
}

void GroupSendWindow::closeEvent(QCloseEvent* 事件) {
    if (!依赖_.正在群发) {
        事件->accept();
        return;
    }
    const 关闭回答 回答 = 依赖_.询问后台发送 ? 依赖_.询问后台发送() : 问后台发送(this);
    switch (回答) {
    case 关闭回答::是:
        hide();
        事件->ignore();
        break;
    case 关闭回答::否:
        依赖_.正在群发 = false;
        事件->accept();
        break;
    case 关闭回答::取消:
        事件->ignore();
        break;
    }
}

void GroupSendWindow::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, 背景_);
}

// A frameless window is moved by dragging its background.
void GroupSendWindow::mousePressEvent(QMouseEvent* 事件) {
    拖动起点_ = 事件->globalPosition().toPoint() - frameGeometry().topLeft();
}

void GroupSendWindow::mouseMoveEvent(QMouseEvent* 事件) {
    if (事件->buttons() & Qt::LeftButton) {
        move(事件->globalPosition().toPoint() - 拖动起点_);
    }
}

类_群发分享::类_群发分享(群发依赖 依赖) : 依赖_(std::move(依赖)) {}

类_群发分享::~类_群发分享() {
    delete 窗口_.data();
}

void 类_群发分享::打开() {
    if (!窗口_) {
        窗口_ = new GroupSendWindow(依赖_);
    }
    窗口_->show();
    窗口_->raise();
    窗口_->activateWindow();
    if (!已告知Wayland_ && 是Wayland会话()) {
        已告知Wayland_ = true;
        显示Wayland提示(窗口_);
    }
}

void 类_群发分享::执行群发() {
    if (窗口_) {
        窗口_->执行群发();
    }
}

} // namespace k3
