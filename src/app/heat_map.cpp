// Painting the hit-rate grid and turning a click into its cell.
#include "app/heat_map.h"

#include <QMouseEvent>
#include <QPainter>

namespace k3 {

namespace {

constexpr int 行名宽 = 96;
constexpr int 列名高 = 24;
constexpr int 格宽 = 64;
constexpr int 格高 = 22;

// Red for a plan that never hits through yellow to green for one that always does; grey where
// nothing closed, so an empty cell never reads as a poor one.
QColor 格颜色(double 比例) {
    if (比例 < 0) {
        return QColor(0xe0, 0xe0, 0xe0);
    }
    return QColor::fromHsv(static_cast<int>(比例 * 120.0 + 0.5), 150, 240);
}

} // namespace

HeatMap::HeatMap(QWidget* 父) : QWidget(父) {
    setMouseTracking(false);
}

void HeatMap::置数据(QStringList 行名, QStringList 列名, std::vector<double> 比例,
                     QStringList 文本) {
    行名_ = std::move(行名);
    列名_ = std::move(列名);
    比例_ = std::move(比例);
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
            const auto 序 = static_cast<std::size_t>(行 * 列数() + 列);
            const QRect 格 = 格矩形(行, 列);
            画.fillRect(格, 格颜色(序 < 比例_.size() ? 比例_[序] : -1.0));
            画.setPen(QColor(0xff, 0xff, 0xff));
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
