// A play's closed cycles as a row of coloured marks, oldest first and the newest last.
#pragma once

#include <QWidget>
#include <vector>

#include "engine/plan_record.h"

namespace k3 {

class ResultStrip : public QWidget {
    Q_OBJECT
public:
    explicit ResultStrip(QWidget* 父 = nullptr);

    void 置结果(std::vector<周期结果> 结果);
    const std::vector<周期结果>& 结果() const { return 结果_; }
    // The colours of a hit and of a miss.
    static QColor 颜色(周期结果 结果);
    // Where the mark of the `序`th result is painted at the widget's present width.
    QRect 标记矩形(std::size_t 序) const;
    QSize sizeHint() const override;
    // As tall as the marks' rows at that width, so that a scroll area around it can show them all.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int 宽) const override;

protected:
    void paintEvent(QPaintEvent* 事件) override;

private:
    int 每行个数() const;

    std::vector<周期结果> 结果_;
};

} // namespace k3
