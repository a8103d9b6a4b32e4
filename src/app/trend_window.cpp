// The trend window's controls, its range switch and its export.
#include "app/trend_window.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "app/range_bar.h"
#include "app/range_reader.h"
#include "app/table_export.h"
#include "app/trend_chart_delegate.h"
#include "platform/qt/qt_text.h"
#include "program/draw_range.h"
#include "program/refresh_cycle.h"

namespace k3 {

TrendWindow::TrendWindow(开奖来源 来源, QWidget* 父)
    : QWidget(父, Qt::Window), 来源_(std::move(来源)) {
    setObjectName("走势窗口");
    setWindowTitle("走势图");

    const 范围栏 顶栏 = 建范围栏(*this, 走势图范围());
    组合框_范围 = 顶栏.组合框_范围;
    标签_范围 = 顶栏.标签_范围;
    按钮_导出 = 顶栏.按钮_导出;
    标签_导出 = 顶栏.标签_导出;
    connect(组合框_范围, &QComboBox::currentIndexChanged, this, [this] { 换范围(); });
    connect(按钮_导出, &QPushButton::clicked, this, [this] { 导出被点击(); });

    模型_ = new TrendModel(this);
    表格_走势 = new QTableView(this);
    表格_走势->setObjectName("表格_走势");
    表格_走势->setModel(模型_);
    表格_走势->setItemDelegate(new TrendChartDelegate(表格_走势));
    表格_走势->setEditTriggers(QAbstractItemView::NoEditTriggers);
    表格_走势->setSelectionMode(QAbstractItemView::NoSelection);
    表格_走势->setShowGrid(true);
    表格_走势->setWordWrap(false);
    表格_走势->verticalHeader()->hide();
    // Fixed widths and heights: nothing is measured cell by cell when the rows change.
    表格_走势->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    表格_走势->verticalHeader()->setDefaultSectionSize(24);
    auto* 表头 = 表格_走势->horizontalHeader();
    表头->setSectionResizeMode(QHeaderView::Fixed);
    const int 列宽[TrendModel::列数] = {112, 60, 44, 44, 44, 72, 44, 36, 36, 36, 36, 36, 36};
    int 总宽 = 0;
    for (int 列 = 0; 列 < TrendModel::列数; ++列) {
        表头->resizeSection(列, 列宽[列]);
        总宽 += 列宽[列];
    }

    auto* 布局 = new QVBoxLayout(this);
    布局->addLayout(顶栏.布局);
    布局->addWidget(表格_走势, 1);
    // Wide enough for every column and the scroll bar; as tall as a 768-pixel screen's work area
    // leaves room for.
    resize(总宽 + 60, 640);
}

void TrendWindow::换范围() {
    依据_.clear();
    刷新();
}

void TrendWindow::刷新() {
    const auto& 历史 = 来源_.刷新周期.历史();
    const int 序 = std::max(0, 组合框_范围->currentIndex());
    const 开奖范围& 范围 = 走势图范围()[static_cast<std::size_t>(序)];
    // Appended piece by piece: GCC 12 warns wrongly about a chain of string additions.
    std::string 依据 = 范围.名称;
    依据 += '/';
    依据 += std::to_string(历史.size());
    if (!历史.empty()) {
        依据 += '/';
        依据 += 历史.front().期号前缀;
        依据 += '-';
        依据 += 历史.front().期号;
    }
    if (依据 == 依据_) {
        return;
    }
    依据_ = std::move(依据);
    // Only the answer to the newest request is shown: a range switched twice in a row, or a draw
    // that came meanwhile, makes the earlier answers stale.
    const unsigned 号 = ++请求号_;
    读取范围开奖(来源_, 范围, this, [this, 号](开奖历史 选中) {
        if (号 == 请求号_) {
            显示(选中);
        }
    });
}

void TrendWindow::显示(const 开奖历史& 选中) {
    模型_->置开奖(选中);
    表格_走势->clearSpans();
    for (int 行 = 模型_->开奖行数(); 行 < 模型_->rowCount(); ++行) {
        表格_走势->setSpan(行, 0, 1, TrendModel::号码首列);
    }
    标签_范围->setText(到Q文本(范围说明(选中)));
    表格_走势->scrollToBottom();
    ++已显示次数_;
}

void TrendWindow::导出被点击() {
    导出表格(
        *this, 线程_, "走势图.csv", [this] { return 模型_->CSV文本(); }, *标签_导出);
}

} // namespace k3
