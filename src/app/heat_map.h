// A grid of hit rates against chance, plays in rows and planners in columns, painted with
// QPainter.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace k3 {

class HeatMap : public QWidget {
    Q_OBJECT
public:
    explicit HeatMap(QWidget* 父 = nullptr);

    // `差值`: one value per play and planner, play by play (差值[行 * 列名.size() + 列]): the
    // hit rate minus the rate chance gives, from −1 to 1, NaN where no cycle closed; `文本` what
    // each cell says (its lines separated by "\n").
    void 置数据(QStringList 行名, QStringList 列名, std::vector<double> 差值, QStringList 文本);
    // The cell shown as the current choice; -1 for none.
    void 置当前(int 行, int 列);

    int 行数() const { return static_cast<int>(行名_.size()); }
    int 列数() const { return static_cast<int>(列名_.size()); }
    QString 格文本(int 行, int 列) const { return 文本_.value(行 * 列数() + 列); }
    // The colour of a cell for a difference from chance: white at none, greener above, redder
    // below, full at ±25 points; grey where no cycle closed.
    static QColor 格颜色(double 差值);
    QColor 格颜色(int 行, int 列) const;
    // Where a cell is painted, in the widget's coordinates.
    QRect 格矩形(int 行, int 列) const;
    QSize sizeHint() const override;

signals:
    void cellClicked(int 行, int 列);

protected:
    void paintEvent(QPaintEvent* 事件) override;
    void mousePressEvent(QMouseEvent* 事件) override;

private:
    QStringList 行名_;
    QStringList 列名_;
    std::vector<double> 差值_;
    QStringList 文本_;
    int 当前行_ = -1;
    int 当前列_ = -1;
};

} // namespace k3
