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
#include <QStyledItemDelegate>
#include <QTime>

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

// The question box is window-modal and answers through its signal: no loop of its own runs.
void 问(QWidget* 父, const std::string& 问题, std::function<void(关闭回答)> 回答) {
    auto* 框 = new QMessageBox(QMessageBox::Question, "信息：", QString::fromStdString(问题),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, 父);
    框->setAttribute(Qt::WA_DeleteOnClose);
    框->setWindowModality(Qt::WindowModal);
    框->setDefaultButton(QMessageBox::Cancel);
    QObject::connect(框, &QMessageBox::finished, 框, [框, 回答 = std::move(回答)](int) {
        switch (框->standardButton(框->clickedButton())) {
        case QMessageBox::Yes:
            回答(关闭回答::是);
            break;
        case QMessageBox::No:
            回答(关闭回答::否);
            break;
        default:
            回答(关闭回答::取消);
        }
    });
    框->open();
}

// Where an entry keeps the status of its window's last delivery.
constexpr int 状态角色 = Qt::UserRole + 1;

// Each entry shows its title, and its last delivery's status at the right, in grey (red when
// it did not arrive).
class 状态代理 final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* 画, const QStyleOptionViewItem& 选项,
               const QModelIndex& 索引) const override {
        const QString 状态 = 索引.data(状态角色).toString();
        QStyleOptionViewItem 标题选项(选项);
        const int 状态宽 = 状态.isEmpty() ? 0 : 选项.fontMetrics.horizontalAdvance(状态) + 8;
        标题选项.rect.setRight(选项.rect.right() - 状态宽);
        QStyledItemDelegate::paint(画, 标题选项, 索引);
        if (状态.isEmpty()) {
            return;
        }
        画->save();
        画->setPen(状态.startsWith("未送达") ? QColor(0xB2, 0x1E, 0x24) : QColor(0x70, 0x70, 0x70));
        画->drawText(选项.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, 状态);
        画->restore();
    }
};

} // namespace

std::string 投递状态文本(投递结果 结果, const std::string& 时分秒) {
    switch (结果) {
    case 投递结果::已发送:
        return "已发送 " + 时分秒;
    case 投递结果::窗口已关闭:
        return "未送达: 窗口已关闭";
    case 投递结果::焦点被占用:
        return "未送达: 焦点被占用";
    case 投递结果::未能粘贴:
        return "未送达: 窗口未取走粘贴";
    }
    return {};
}

GroupSendWindow::GroupSendWindow(群发依赖 依赖, 类_群发节拍& 节拍,
                                 const std::map<窗口标识, std::string>& 状态表)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), 依赖_(std::move(依赖)), 节拍_(节拍),
      状态表_(状态表) {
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
    超级按钮_只在开奖后 = 按钮(this, "超级按钮_只在开奖后", "只在开奖后群发", {532, 255, 116, 24});
    超级按钮_只在开奖后->setCheckable(true);
    超级按钮_保存 = 按钮(this, "超级按钮_保存", "保存", {652, 256, 61, 25});
    标签_进度 = 标签(this, "标签_进度", "", {400, 280, 312, 18});
    标签1 =
        标签(this, "标签1", "打开需要群发的QQ群或微信窗口\n主要群发的时候窗口不要合并\n不要最小化",
             {400, 299, 320, 75});
    超级按钮_开始发送 = 按钮(this, "超级按钮_开始发送", "开始发送", {458, 370, 202, 68});
    超级按钮_关闭 = 按钮(this, "超级按钮_关闭", "", {720, 17, 16, 16});
    超级按钮_关闭->setFlat(true);
    时钟1 = new QTimer(this);
    时钟1->setObjectName("时钟1");

    选择列表框1->setItemDelegate(new 状态代理(选择列表框1));
    列表框_ = std::make_unique<类_Qt勾选列表框>(*选择列表框1);
    列表框_->加入后 = [this](QListWidgetItem& 项) { 新项(项); };
    记住的目标_ = 读群发目标(依赖_.配置文件, 依赖_.设置位置);
    connect(选择列表框1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* 项) { 勾选已变(*项); });
    依赖_.聊天窗口列表.置类名表(读聊天窗口类名表(依赖_.配置文件, 依赖_.设置位置));
    依赖_.聊天窗口列表.绑定列表框(列表框_.get());
    已存结束语_ = 读结束语(依赖_.配置文件, 依赖_.设置位置);
    编辑框2->setPlainText(QString::fromStdString(替换文本(已存结束语_, "\r\n", "\n")));
    已存结束语_ = 编辑中结束语();
    超级按钮_带上期号->setChecked(读带上开奖号(依赖_.配置文件, 依赖_.设置位置));
    超级按钮_只在开奖后->setChecked(读只在开奖后(依赖_.配置文件, 依赖_.设置位置));
    节拍_.置只在开奖后(超级按钮_只在开奖后->isChecked());

    connect(时钟1, &QTimer::timeout, this, [this] { 依赖_.聊天窗口列表.刷新窗口列表(); });
    connect(超级按钮_保存, &QPushButton::clicked, this, [this] {
        已存结束语_ = 编辑中结束语();
        写结束语(依赖_.配置文件, 依赖_.设置位置, 已存结束语_);
    });
    connect(超级按钮_带上期号, &QPushButton::clicked, this,
            [this](bool 选中) { 写带上开奖号(依赖_.配置文件, 依赖_.设置位置, 选中); });
    connect(超级按钮_只在开奖后, &QPushButton::clicked, this, [this](bool 选中) {
        写只在开奖后(依赖_.配置文件, 依赖_.设置位置, 选中);
        节拍_.置只在开奖后(选中);
    });
    connect(超级按钮_开始发送, &QPushButton::clicked, this, [this] { 开始发送被点击(); });
    // Closing by this button asks the same question as any other close, so sending never
    // goes on unseen without the user having chosen it.
    connect(超级按钮_关闭, &QPushButton::clicked, this, [this] { close(); });
    时钟1->start(200);
}

GroupSendWindow::~GroupSendWindow() {
    时钟1->stop();
    列表框_->加入后 = nullptr;
    依赖_.聊天窗口列表.绑定列表框(nullptr);
}

std::string GroupSendWindow::编辑中结束语() const {
    return 替换文本(编辑框2->toPlainText().toStdString(), "\n", "\r\n");
}

std::string GroupSendWindow::结束语() const {
    std::string 文本 = 编辑中结束语();
    return 去空白(文本) == 默认结束语 ? std::string() : 文本;
}

void GroupSendWindow::置进度(const std::string& 文本) {
    标签_进度->setText(QString::fromStdString(文本));
}

void GroupSendWindow::置投递状态(窗口标识 句柄, const std::string& 文本) {
    for (int i = 0; i < 选择列表框1->count(); ++i) {
        QListWidgetItem* 项 = 选择列表框1->item(i);
        if (项->data(Qt::UserRole).value<窗口标识>() == 句柄) {
            const bool 原加入中 = std::exchange(加入中_, true);
            项->setData(状态角色, QString::fromStdString(文本));
            加入中_ = 原加入中;
        }
    }
}

std::string GroupSendWindow::投递状态(const QListWidgetItem& 项) {
    return 项.data(状态角色).toString().toStdString();
}

// A window whose title and class the user checked before is checked again, across reopening
// and restarts; its last status comes along.
void GroupSendWindow::新项(QListWidgetItem& 项) {
    const 窗口标识 句柄 = 项.data(Qt::UserRole).value<窗口标识>();
    const 记住的目标 目标{依赖_.聊天窗口列表.类名(句柄), 项.text().toStdString()};
    const bool 原加入中 = std::exchange(加入中_, true);
    if (std::ranges::find(记住的目标_, 目标) != 记住的目标_.end()) {
        项.setCheckState(Qt::Checked);
    }
    if (const auto 状态 = 状态表_.find(句柄); 状态 != 状态表_.end()) {
        项.setData(状态角色, QString::fromStdString(状态->second));
    }
    加入中_ = 原加入中;
}

void GroupSendWindow::勾选已变(QListWidgetItem& 项) {
    if (加入中_) {
        return;
    }
    const 记住的目标 目标{依赖_.聊天窗口列表.类名(项.data(Qt::UserRole).value<窗口标识>()),
                          项.text().toStdString()};
    const auto 已记 = std::ranges::find(记住的目标_, 目标);
    const bool 勾选 = 项.checkState() == Qt::Checked;
    if (勾选 == (已记 != 记住的目标_.end())) {
        return;
    }
    if (勾选) {
        记住的目标_.push_back(目标);
    } else {
        记住的目标_.erase(已记);
    }
    写群发目标(依赖_.配置文件, 依赖_.设置位置, 记住的目标_);
}

void GroupSendWindow::开始发送被点击() {
    if (依赖_.正在群发) {
        依赖_.正在群发 = false;
        超级按钮_开始发送->setText("开始发送");
        // A pass under way stops too, after the message being typed is left cleanly.
        节拍_.已停止();
        依赖_.聊天窗口列表.停止发送();
        return;
    }
    依赖_.正在群发 = true;
    超级按钮_开始发送->setText("停止发送");
    // The delivery goes on from the event loop, so the caption repaints meanwhile.
    const 开奖记录 最新 = 依赖_.最新开奖();
    节拍_.已开启(最新.期号前缀 + "-" + 最新.期号);
}

void GroupSendWindow::执行群发() {
    if (!依赖_.正在群发) {
        return;
    }
    std::string 尾 = 结束语();
    if (超级按钮_带上期号->isChecked()) {
        // Without a closing text the draw line ends the message, and no line break follows it.
        尾 = 尾.empty() ? 替换文本(开奖行(依赖_.最新开奖()), "\r\n", "")
                        : 开奖行(依赖_.最新开奖()) + 尾;
    }
    依赖_.聊天窗口列表.发送到选中窗口(组成群发文本(依赖_.计划文本表(), 尾));
}

// The close waits for the answers: the event is refused now, and the window closes itself once
// they are in.
void GroupSendWindow::closeEvent(QCloseEvent* 事件) {
    if (可关闭_) {
        事件->accept();
        return;
    }
    事件->ignore();
    if (!询问中_) {
        问下去();
    }
}

void GroupSendWindow::问下去() {
    const auto 问 = [this](const std::string& 问题, std::function<void(关闭回答)> 回答) {
        询问中_ = true;
        auto 答复 = [this, 窗口 = QPointer<GroupSendWindow>(this),
                     回答 = std::move(回答)](关闭回答 答) {
            if (窗口) {
                询问中_ = false;
                回答(答);
            }
        };
        if (依赖_.询问) {
            依赖_.询问(问题, std::move(答复));
        } else {
            k3::问(this, 问题, std::move(答复));
        }
    };
    // From the event loop: an answer given inside this close would find the close under way.
    const auto 关闭 = [this] {
        可关闭_ = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    };
    const auto 问后台 = [this, 问, 关闭] {
        if (!依赖_.正在群发) {
            关闭();
            return;
        }
        问("是否后台继续发送", [this, 关闭](关闭回答 答) {
            if (答 == 关闭回答::是) {
                hide();
            } else if (答 == 关闭回答::否) {
                依赖_.正在群发 = false;
                节拍_.已停止();
                依赖_.聊天窗口列表.停止发送();
                关闭();
            }
        });
    };
    if (编辑中结束语() == 已存结束语_) {
        问后台();
        return;
    }
    问("是否保存结束语", [this, 问后台](关闭回答 答) {
        if (答 == 关闭回答::取消) {
            return;
        }
        if (答 == 关闭回答::是) {
            已存结束语_ = 编辑中结束语();
            写结束语(依赖_.配置文件, 依赖_.设置位置, 已存结束语_);
        }
        问后台();
    });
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

类_群发分享::类_群发分享(群发依赖 依赖)
    : 依赖_(std::move(依赖)), 节拍_(依赖_.计时器, [this] { 立即群发(); }) {
    依赖_.聊天窗口列表.置观察({
        .进度 =
            [this](int 第几个, int 共几个) {
                if (窗口_) {
                    窗口_->置进度("第 " + std::to_string(第几个) + "/" + std::to_string(共几个) +
                                  " 个窗口");
                }
            },
        .结果 =
            [this](窗口标识 句柄, 投递结果 结果) {
                状态表_[句柄] =
                    投递状态文本(结果, QTime::currentTime().toString("HH:mm:ss").toStdString());
                if (窗口_) {
                    窗口_->置投递状态(句柄, 状态表_[句柄]);
                }
            },
        .结束 =
            [this] {
                if (窗口_) {
                    窗口_->置进度("");
                }
            },
    });
}

类_群发分享::~类_群发分享() {
    依赖_.聊天窗口列表.置观察({});
    delete 窗口_.data();
}

void 类_群发分享::打开() {
    if (!窗口_) {
        窗口_ = new GroupSendWindow(依赖_, 节拍_, 状态表_);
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
    const 开奖记录 最新 = 依赖_.最新开奖();
    节拍_.显示已刷新(最新.期号前缀 + "-" + 最新.期号);
}

void 类_群发分享::立即群发() {
    if (窗口_) {
        窗口_->执行群发();
    }
}

} // namespace k3
