// Wiring of the notification area into the program.
#include "app/tray_hookup.h"

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "app/program_end.h"
#include "app/program_parts.h"
#include "program/notice_settings.h"

namespace k3 {

namespace {

// The program's mark, drawn rather than shipped as a file: a red disc with the draw's "3".
QIcon 托盘图标() {
    QPixmap 图(32, 32);
    图.fill(Qt::transparent);
    QPainter 笔(&图);
    笔.setRenderHint(QPainter::Antialiasing);
    笔.setPen(Qt::NoPen);
    笔.setBrush(QColor(0xC0, 0x39, 0x2B));
    笔.drawEllipse(1, 1, 30, 30);
    笔.setPen(Qt::white);
    QFont 字体 = 笔.font();
    字体.setBold(true);
    字体.setPixelSize(22);
    笔.setFont(字体);
    笔.drawText(图.rect(), Qt::AlignCenter, "3");
    笔.end();
    return QIcon(图);
}

} // namespace

std::unique_ptr<类_Qt托盘> 新建程序托盘() {
    return std::make_unique<类_Qt托盘>(托盘图标());
}

类_托盘接入::类_托盘接入(部件 所用, QWidget& 主窗口, std::unique_ptr<类_Qt托盘> 托盘,
                         std::unique_ptr<类_提示音> 提示音)
    : 部件_(std::move(所用)), 主窗口_(主窗口), 托盘_(std::move(托盘)), 提示音_(std::move(提示音)),
      通知_(*托盘_, 部件_.配置文件, 位置(), 部件_.版本.软件名称),
      连挂_(*托盘_, *提示音_, 部件_.配置文件, 位置(), 部件_.计划引擎) {
    建菜单();
    托盘_->置菜单(&菜单_);
    托盘_->置点击处理([this](bool 双击) {
        // A double click comes after the click it began with: it always ends with the window in
        // front, whatever that click did.
        if (双击) {
            显示主窗口();
        } else {
            单击();
        }
    });
    提示时钟_.setObjectName("托盘提示时钟");
    QObject::connect(&提示时钟_, &QTimer::timeout, [this] {
        更新提示();
        // Hidden through an area that has gone: the window would have no way back.
        if (已由托盘隐藏_ && !主窗口_.isVisible() && !托盘_->可用()) {
            显示主窗口();
        }
    });
    提示时钟_.start(1000);
    更新提示();
}

类_托盘接入::~类_托盘接入() {
    部件_.刷新周期.计划板().置开奖处理({});
}

通知设置位置 类_托盘接入::位置() const {
    return {部件_.配置路径, 部件_.版本.软件名称};
}

void 类_托盘接入::建菜单() {
    菜单_.setObjectName("托盘菜单");
    QObject::connect(菜单_.addAction("显示主窗口"), &QAction::triggered, [this] { 显示主窗口(); });
    菜单_.addSeparator();
    通知项_ = 菜单_.addAction("开奖通知");
    通知项_->setCheckable(true);
    QObject::connect(通知项_, &QAction::toggled,
                     [this](bool 开) { 写开关(部件_.配置文件, 位置(), 开奖通知键, 开); });
    QMenu* 连挂菜单 = 菜单_.addMenu("连挂提醒");
    连挂菜单->setObjectName("连挂提醒菜单");
    auto* 组 = new QActionGroup(连挂菜单);
    组->setExclusive(true);
    for (int 连挂 = 0; 连挂 <= 最多连挂提醒; 连挂 = 连挂 == 0 ? 最少连挂提醒 : 连挂 + 1) {
        QAction* 项 = 连挂菜单->addAction(连挂 == 0 ? QString("不提醒")
                                                    : QString("连挂 %1 期时提醒").arg(连挂));
        项->setCheckable(true);
        组->addAction(项);
        QObject::connect(项, &QAction::triggered,
                         [this, 连挂] { 写连挂提醒(部件_.配置文件, 位置(), 连挂); });
        连挂项_.emplace_back(连挂, 项);
    }
    提示音项_ = 菜单_.addAction("开奖提示音");
    提示音项_->setCheckable(true);
    QObject::connect(提示音项_, &QAction::toggled,
                     [this](bool 开) { 写开关(部件_.配置文件, 位置(), 开奖提示音键, 开); });
    菜单_.addSeparator();
    QObject::connect(菜单_.addAction("退出"), &QAction::triggered,
                     [this] { 部件_.结束.请求结束(); });
    QObject::connect(&菜单_, &QMenu::aboutToShow, [this] { 读入选项(); });
    读入选项();
}

void 类_托盘接入::读入选项() {
    auto& 配置 = 部件_.配置文件;
    // Set without writing back: a check that only shows the file's value writes nothing.
    const QSignalBlocker 停通知(通知项_);
    const QSignalBlocker 停提示音(提示音项_);
    通知项_->setChecked(读开奖通知(配置, 位置()));
    提示音项_->setChecked(读开奖提示音(配置, 位置()));
    const int 连挂 = 读连挂提醒(配置, 位置());
    for (const auto& [值, 项] : 连挂项_) {
        项->setChecked(值 == 连挂);
    }
}

void 类_托盘接入::单击() {
    const bool 在前 = 主窗口_.isVisible() && !主窗口_.isMinimized() && 主窗口_.isActiveWindow();
    if (在前) {
        主窗口_.hide();
        已由托盘隐藏_ = true;
    } else {
        显示主窗口();
    }
}

void 类_托盘接入::显示主窗口() {
    // Before start-up has filled it there is nothing to show: the splash is the window then.
    if (!部件_.已启动()) {
        return;
    }
    已由托盘隐藏_ = false;
    if (主窗口_.isMinimized()) {
        主窗口_.showNormal();
    } else {
        主窗口_.show();
    }
    主窗口_.raise();
    主窗口_.activateWindow();
}

类_计划板::开奖处理 类_托盘接入::开奖处理() {
    return [this](const 开奖记录& 记录, const std::vector<玩法判定>& 判定表) {
        更新提示();
        通知_.新开奖(记录, 判定表);
        // After the draw's notice, which it replaces when both come: a streak matters more.
        连挂_.新开奖(记录, 判定表);
    };
}

void 类_托盘接入::更新提示() {
    const auto& 周期 = 部件_.刷新周期;
    通知_.更新提示(周期.当前开奖状态().最新开奖, 周期.开奖时钟().取剩余时间文本(),
                   周期.开奖时间文本(), 周期.连接状态());
}

} // namespace k3
