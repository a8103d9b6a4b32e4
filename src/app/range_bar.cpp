// Making the range and export row the trend and statistics windows share.
#include "app/range_bar.h"

#include "platform/qt/qt_text.h"

namespace k3 {

// The layout is made without a parent, so the caller must put it into the window's own layout, as
// StatisticsWindow does with addLayout.
范围栏 建范围栏(QWidget& 窗口, const std::vector<开奖范围>& 范围表) {
    范围栏 栏{};
    栏.组合框_范围 = new QComboBox(&窗口);
    栏.组合框_范围->setObjectName("组合框_范围");
    for (const auto& 范围 : 范围表) {
        栏.组合框_范围->addItem(到Q文本(范围.名称));
    }
    栏.标签_范围 = new QLabel(&窗口);
    栏.标签_范围->setObjectName("标签_范围");
    栏.标签_范围->setTextFormat(Qt::PlainText);
    栏.按钮_导出 = new QPushButton("导出", &窗口);
    栏.按钮_导出->setObjectName("按钮_导出");
    栏.标签_导出 = new QLabel(&窗口);
    栏.标签_导出->setObjectName("标签_导出");
    栏.标签_导出->setTextFormat(Qt::PlainText);

    栏.布局 = new QHBoxLayout;
    栏.布局->addWidget(new QLabel("范围：", &窗口));
    栏.布局->addWidget(栏.组合框_范围);
    // The stretch of 1 gives this label the spare width, which keeps the export label and button
    // at the right end.
    栏.布局->addWidget(栏.标签_范围, 1);
    栏.布局->addWidget(栏.标签_导出);
    栏.布局->addWidget(栏.按钮_导出);
    return 栏;
}

} // namespace k3
