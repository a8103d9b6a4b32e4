// A grid of hit rates, plays in rows and planners in columns, painted with QPainter.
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

    // `比例`: one value per play and planner, play by play (比例[行 * 列名.size() + 列]), from
    // 0 to 1, below 0 where no cycle closed; `文本` the figure written in each cell.
    void 置数据(QStringList 行名, QStringList 列名, std::vector<double> 比例, QStringList 文本);
    // The cell shown as the current choice; -1 for none.
    void 置当前(int 行, int 列);

    int 行数() const { return static_cast<int>(行名_.size()); }
    int 列数() const { return static_cast<int>(列名_.size()); }
    QString 格文本(int 行, int 列) const { return 文本_.value(行 * 列数() + 列); }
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
    std::vector<double> 比例_;
    QStringList 文本_;
    int 当前行_ = -1;
    int 当前列_ = -1;
};

} // namespace k3
