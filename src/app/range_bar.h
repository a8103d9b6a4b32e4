// The top row of the trend and statistics windows: the range to show, what it holds, and 导出
// with its outcome.
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "program/draw_range.h"

namespace k3 {

struct 范围栏 {
    QComboBox* 组合框_范围;
    QLabel* 标签_范围;
    QPushButton* 按钮_导出;
    QLabel* 标签_导出;
    QHBoxLayout* 布局; // for the window's own layout to take
};

// The controls are children of `窗口`, under the object names tests find them by, with `范围表`
// listed in the box; the window connects them itself.
范围栏 建范围栏(QWidget& 窗口, const std::vector<开奖范围>& 范围表);

} // namespace k3
