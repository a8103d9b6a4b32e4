// Wiring of the notification area into the program.
#include "app/tray_hookup.h"

#include <QPainter>
#include <QPixmap>

#include "app/context.h"
#include "program/draw_clock.h"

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

类_托盘接入::类_托盘接入(类_应用上下文& 上下文)
    : 上下文_(上下文), 托盘_(托盘图标()),
      通知_(托盘_, 上下文.配置文件(), {上下文.主窗口配置路径, 上下文.版本.软件名称},
            上下文.版本.软件名称) {
    提示时钟_.setObjectName("托盘提示时钟");
    QObject::connect(&提示时钟_, &QTimer::timeout, [this] { 更新提示(); });
    提示时钟_.start(1000);
    更新提示();
}

类_托盘接入::~类_托盘接入() {
    if (上下文_.刷新周期) {
        上下文_.刷新周期->计划板().置开奖处理({});
    }
}

类_计划板::开奖处理 类_托盘接入::开奖处理() {
    return [this](const 开奖记录& 记录, const std::vector<玩法判定>& 判定表) {
        更新提示();
        通知_.新开奖(记录, 判定表);
    };
}

void 类_托盘接入::更新提示() {
    if (!上下文_.刷新周期) {
        return;
    }
    const auto& 周期 = *上下文_.刷新周期;
    通知_.更新提示(周期.当前开奖状态().最新开奖, 周期.开奖时钟().取剩余时间文本(),
                   周期.开奖时间文本(), 周期.连接状态());
}

} // namespace k3
