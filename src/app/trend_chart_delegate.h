// Paints the numbers' columns of the trend table as a 快3 trend chart: each drawn number as a
// ball, the balls of one draw joined across the row and a number's draws in a row of issues
// joined down its column, the omission counts in grey in the other cells.
#pragma once

#include <QStyledItemDelegate>

namespace k3 {

class TrendChartDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* 画, const QStyleOptionViewItem& 选项,
               const QModelIndex& 格) const override;
};

} // namespace k3
