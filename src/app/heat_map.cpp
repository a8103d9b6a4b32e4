// Painting the hit-rate grid and turning a click into its cell.
#include "app/heat_map.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace k3 {

namespace {

constexpr int 行名宽 = 96;
constexpr int 列名高 = 24;
constexpr int 格宽 = 64;
constexpr int 格高 = 27;

} // namespace

// Chance shows as white, so that a play's odds alone never read as a planner's skill; grey
// where nothing closed, so an empty cell never reads as a poor one.
QColor HeatMap::格颜色(double 差值) {
    if (std::isnan(差值)) {
        return QColor(0xd8, 0xd8, 0xd8);
    }
    const double 强 = std::clamp(std::abs(差值) / 0.25, 0.0, 1.0);
    const int 饱和 = static_cast<int>(强 * 170.0 + 0.5);
    return QColor::fromHsv(差值 >= 0 ? 120 : 0, 饱和, 250);
}

QColor HeatMap::格颜色(int 行, int 列) const {
    const auto 序 = static_cast<std::size_t>(行 * 列数() + 列);
    return 格颜色(序 < 差值_.size() ? 差值_[序] : std::numeric_limits<double>::quiet_NaN());
}

HeatMap::HeatMap(QWidget* 父) : QWidget(父) {
    setMouseTracking(false);
}

void HeatMap::置数据(QStringList 行名, QStringList 列名, std::vector<double> 差值,
                     QStringList 文本) {
    行名_ = std::move(行名);
    列名_ = std::move(列名);
    差值_ = std::move(差值);
    文本_ = std::move(文本);
    updateGeometry();
    update();
}

void HeatMap::置当前(int 行, int 列) {
    当前行_ = 行;
    当前列_ = 列;
    update();
}

QRect HeatMap::格矩形(int 行, int 列) const {
    return {行名宽 + 列 * 格宽, 列名高 + 行 * 格高, 格宽, 格高};
}

QSize HeatMap::sizeHint() const {
    return {行名宽 + 列数() * 格宽 + 1, 列名高 + 行数() * 格高 + 1};
}

void HeatMap::paintEvent(QPaintEvent*) {
    QPainter 画(this);
    画.fillRect(rect(), palette().color(QPalette::Base));
    画.setPen(palette().color(QPalette::Text));
    for (int 列 = 0; 列 < 列数(); ++列) {
        画.drawText(QRect(行名宽 + 列 * 格宽, 0, 格宽, 列名高), Qt::AlignCenter, 列名_[列]);
    }
    for (int 行 = 0; 行 < 行数(); ++行) {
        画.drawText(QRect(4, 列名高 + 行 * 格高, 行名宽 - 8, 格高),
                    Qt::AlignVCenter | Qt::AlignLeft, 行名_[行]);
        for (int 列 = 0; 列 < 列数(); ++列) {
            const QRect 格 = 格矩形(行, 列);
            画.fillRect(格, 格颜色(行, 列));
            画.setPen(QColor(0xc0, 0xc0, 0xc0));
            画.drawRect(格.adjusted(0, 0, -1, -1));
            画.setPen(QColor(0x20, 0x20, 0x20));
            画.drawText(格, Qt::AlignCenter, 格文本(行, 列));
        }
    }
    if (当前行_ >= 0 && 当前列_ >= 0 && 当前行_ < 行数() && 当前列_ < 列数()) {
        画.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
        画.drawRect(格矩形(当前行_, 当前列_).adjusted(1, 1, -1, -1));
    }
}

void HeatMap::mousePressEvent(QMouseEvent* 事件) {
    const QPoint 点 = 事件->position().toPoint();
    const int 列 = 点.x() < 行名宽 ? -1 : (点.x() - 行名宽) / 格宽;
    const int 行 = 点.y() < 列名高 ? -1 : (点.y() - 列名高) / 格高;
    if (行 >= 0 && 列 >= 0 && 行 < 行数() && 列 < 列数()) {
        emit cellClicked(行, 列);
    }
}

} // namespace k3
