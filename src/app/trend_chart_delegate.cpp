// Painting one cell of the trend chart from the cells around it.
#include "app/trend_chart_delegate.h"

#include <QPainter>

#include "app/trend_model.h"

namespace k3 {

namespace {

int 命中(const QModelIndex& 格, int 行, int 列) {
    const QModelIndex 邻 = 格.model()->index(行, 列);
    return 邻.isValid() ? 邻.data(TrendModel::命中角色).toInt() : 0;
}

const QColor 球色(0xd0, 0x21, 0x2d);
const QColor 线色(0xe8, 0x8a, 0x8f);

} // namespace

void TrendChartDelegate::paint(QPainter* 画, const QStyleOptionViewItem& 选项,
                               const QModelIndex& 格) const {
    const auto* 模型 = qobject_cast<const TrendModel*>(格.model());
    if (!模型 || 格.column() < TrendModel::号码首列 || 模型->是汇总行(格.row())) {
        QStyledItemDelegate::paint(画, 选项, 格);
        return;
    }
    const int 行 = 格.row();
    const int 列 = 格.column();
    const QRect 框 = 选项.rect;
    const QPoint 中 = 框.center();
    const int 次数 = 命中(格, 行, 列);

    画->save();
    画->setRenderHint(QPainter::Antialiasing);
    画->fillRect(框, 次数 > 0 ? QColor(0xfd, 0xec, 0xec) : 选项.palette.color(QPalette::Base));

    // The row's balls joined across it, from the first drawn number to the last.
    int 首 = -1;
    int 末 = -1;
    for (int c = TrendModel::号码首列; c < TrendModel::列数; ++c) {
        if (命中(格, 行, c) > 0) {
            首 = 首 < 0 ? c : 首;
            末 = c;
        }
    }
    画->setPen(QPen(线色, 2));
    if (首 >= 0 && 首 < 末 && 列 >= 首 && 列 <= 末) {
        画->drawLine(列 == 首 ? 中.x() : 框.left(), 中.y(), 列 == 末 ? 中.x() : 框.right() + 1,
                     中.y());
    }
    // A number drawn in issues one after another, joined down its column.
    if (次数 > 0 && 命中(格, 行 - 1, 列) > 0) {
        画->drawLine(中.x(), 框.top(), 中.x(), 中.y());
    }
    if (次数 > 0 && 行 + 1 < 模型->开奖行数() && 命中(格, 行 + 1, 列) > 0) {
        画->drawLine(中.x(), 中.y(), 中.x(), 框.bottom() + 1);
    }

    if (次数 > 0) {
        // A number drawn more than once is a wider ball that says how many times.
        const int 径 = std::min(框.width(), 框.height()) - 4;
        const int 宽 = 次数 > 1 ? std::min(框.width() - 2, 径 + 12) : 径;
        const QRect 球(中.x() - 宽 / 2, 中.y() - 径 / 2, 宽, 径);
        画->setPen(Qt::NoPen);
        画->setBrush(球色);
        画->drawRoundedRect(球, 径 / 2.0, 径 / 2.0);
        画->setPen(Qt::white);
        const QString 文本 = QString::number(列 - TrendModel::号码首列 + 1) +
                             (次数 > 1 ? QString("×%1").arg(次数) : QString());
        QFont 字体 = 选项.font;
        字体.setBold(次数 == 1);
        画->setFont(字体);
        画->drawText(球, Qt::AlignCenter, 文本);
    } else {
        画->setPen(QColor(0x90, 0x90, 0x90));
        画->drawText(框, Qt::AlignCenter, 格.data(Qt::DisplayRole).toString());
    }
    画->restore();
}

} // namespace k3
