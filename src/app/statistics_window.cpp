// Filling the statistics window from the engine and the history, and its clicks.
#include "app/statistics_window.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/context.h"
#include "platform/qt/qt_text.h"

namespace k3 {

namespace {

// Sorts by the number stored beside the text, so that "9" comes before "10" and "-" first.
class 数值项 : public QTableWidgetItem {
public:
    数值项(const QString& 文本, double 值) : QTableWidgetItem(文本) {
        setData(Qt::UserRole, 值);
        setTextAlignment(Qt::AlignCenter);
    }
    bool operator<(const QTableWidgetItem& 其他) const override {
        return data(Qt::UserRole).toDouble() < 其他.data(Qt::UserRole).toDouble();
    }
};

} // namespace

StatisticsWindow::StatisticsWindow(类_应用上下文& 上下文, QWidget* 父)
    : QWidget(父, Qt::Window), 上下文_(上下文) {
    setObjectName("统计窗口");
    setWindowTitle("统计");

    标签_说明 = new QLabel(this);
    标签_说明->setTextFormat(Qt::PlainText);
    标签_说明->setObjectName("标签_说明");

    表格_战绩 = new QTableWidget(this);
    表格_战绩->setObjectName("表格_战绩");
    表格_战绩->setColumnCount(8);
    表格_战绩->setHorizontalHeaderLabels(
        {"玩法", "周期", "中", "挂", "命中率", "当前连挂", "最大连挂", "最大连中"});
    表格_战绩->verticalHeader()->hide();
    表格_战绩->setEditTriggers(QAbstractItemView::NoEditTriggers);
    表格_战绩->setSelectionBehavior(QAbstractItemView::SelectRows);
    表格_战绩->setSelectionMode(QAbstractItemView::SingleSelection);
    表格_战绩->setSortingEnabled(true);
    表格_战绩->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(表格_战绩, &QTableWidget::itemSelectionChanged, this, [this] { 表格选中变化(); });

    热图_命中率 = new HeatMap(this);
    热图_命中率->setObjectName("热图_命中率");
    connect(热图_命中率, &HeatMap::cellClicked, this,
            [this](int 行, int 列) { 热图被点击(行, 列); });

    标签_结果条 = new QLabel(this);
    标签_结果条->setTextFormat(Qt::PlainText);
    标签_结果条->setObjectName("标签_结果条");
    结果条 = new ResultStrip(this);
    结果条->setObjectName("结果条");

    auto* 布局 = new QVBoxLayout(this);
    布局->addWidget(标签_说明);
    布局->addWidget(表格_战绩, 1);
    布局->addWidget(new QLabel("各计划员命中率（点击切换主窗口的计划员与玩法）", this));
    布局->addWidget(热图_命中率, 0, Qt::AlignLeft);
    布局->addWidget(标签_结果条);
    布局->addWidget(结果条);
    resize(680, 900);
}

void StatisticsWindow::刷新() {
    填表格();
    填热图();
    填结果条();
}

void StatisticsWindow::填表格() {
    const auto& 引擎 = *上下文_.计划引擎;
    const auto 战绩表 = 取全部战绩(引擎);
    const int 期数 = 引擎.计划表().empty() ? 0 : 引擎.计划表().front().期数;
    标签_说明->setText(QString("计划员：%1　公式期数：%2　开奖：%3期")
                           .arg(到Q文本(引擎.计划员()))
                           .arg(期数)
                           .arg(上下文_.刷新周期->历史().size()));

    // Sorting is held while the rows are filled, or each new cell would move its row.
    正在填表_ = true;
    表格_战绩->setSortingEnabled(false);
    表格_战绩->clearContents();
    表格_战绩->setRowCount(static_cast<int>(战绩表.size()));
    int 选中行 = -1;
    for (int 行 = 0; 行 < static_cast<int>(战绩表.size()); ++行) {
        const auto& [玩法, 战绩] = 战绩表[static_cast<std::size_t>(行)];
        auto* 名 = new QTableWidgetItem(到Q文本(玩法));
        名->setData(Qt::UserRole, 行); // the engine's order, which a sort by name keeps
        表格_战绩->setItem(行, 0, 名);
        const double 比例 = 命中比例(战绩);
        const std::pair<QString, double> 格[] = {
            {QString::number(战绩.周期()), 战绩.周期()},
            {QString::number(战绩.中()), 战绩.中()},
            {QString::number(战绩.挂()), 战绩.挂()},
            {到Q文本(命中率文本(战绩)), 比例},
            {QString::number(战绩.当前连挂()), 战绩.当前连挂()},
            {QString::number(战绩.最大连挂()), 战绩.最大连挂()},
            {QString::number(战绩.最大连中()), 战绩.最大连中()}};
        for (int 列 = 1; 列 < 8; ++列) {
            const auto& [文本, 值] = 格[列 - 1];
            表格_战绩->setItem(行, 列, new 数值项(文本, 值));
        }
        if (到Q文本(玩法) == 选中玩法_) {
            选中行 = 行;
        }
    }
    表格_战绩->setSortingEnabled(true);
    if (选中玩法_.isEmpty() && !战绩表.empty()) {
        选中玩法_ = 到Q文本(战绩表.front().玩法);
    }
    // Rows may have moved in the sort: the selected play is looked up by name.
    for (int 行 = 0; 行 < 表格_战绩->rowCount(); ++行) {
        if (表格_战绩->item(行, 0)->text() == 选中玩法_) {
            选中行 = 行;
        }
    }
    if (选中行 >= 0) {
        表格_战绩->selectRow(选中行);
    }
    正在填表_ = false;
}

void StatisticsWindow::填热图() {
    const auto& 引擎 = *上下文_.计划引擎;
    const auto& 历史 = 上下文_.刷新周期->历史();
    // Appended piece by piece: GCC 12 warns wrongly about a chain of string additions.
    std::string 依据 = std::to_string(历史.size());
    依据 += '/';
    if (!历史.empty()) {
        依据 += 历史.front().期号;
    }
    for (const auto& 计划 : 引擎.计划表()) {
        依据 += '/';
        依据 += std::to_string(计划.期数);
    }
    if (依据 != 热图依据_) {
        热图_ = 计算热图(*上下文_.玩法模式表, 上下文_.版本, 引擎, 历史);
        热图依据_ = std::move(依据);
        QStringList 行名;
        QStringList 列名;
        QStringList 文本;
        std::vector<double> 比例;
        for (const auto& 玩法 : 热图_.玩法) {
            行名 << 到Q文本(玩法);
        }
        for (const auto& 计划员 : 热图_.计划员) {
            列名 << 到Q文本(计划员);
        }
        for (std::size_t 行 = 0; 行 < 热图_.玩法.size(); ++行) {
            for (std::size_t 列 = 0; 列 < 热图_.计划员.size(); ++列) {
                const auto& 战绩 = 热图_.取(列, 行);
                比例.push_back(命中比例(战绩));
                文本 << 到Q文本(命中率文本(战绩));
            }
        }
        热图_命中率->置数据(行名, 列名, std::move(比例), 文本);
    }
    int 行 = -1;
    int 列 = -1;
    for (std::size_t i = 0; i < 热图_.玩法.size(); ++i) {
        if (到Q文本(热图_.玩法[i]) == 选中玩法_) {
            行 = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < 热图_.计划员.size(); ++i) {
        if (热图_.计划员[i] == 引擎.计划员()) {
            列 = static_cast<int>(i);
        }
    }
    热图_命中率->置当前(行, 列);
}

void StatisticsWindow::填结果条() {
    const std::string 玩法 = 选中玩法_.toStdString();
    const auto& 战绩 = 上下文_.计划引擎->取计划战绩(玩法);
    标签_结果条->setText(QString("%1 的结果（最新在最后）").arg(选中玩法_));
    结果条->置结果(战绩.结果序列());
}

void StatisticsWindow::表格选中变化() {
    if (正在填表_) {
        return;
    }
    const auto 选中 = 表格_战绩->selectedItems();
    if (选中.isEmpty()) {
        return;
    }
    选中玩法_ = 表格_战绩->item(选中.front()->row(), 0)->text();
    填热图();
    填结果条();
}

void StatisticsWindow::热图被点击(int 行, int 列) {
    if (行 < 0 || 列 < 0 || static_cast<std::size_t>(行) >= 热图_.玩法.size() ||
        static_cast<std::size_t>(列) >= 热图_.计划员.size()) {
        return;
    }
    选中玩法_ = 到Q文本(热图_.玩法[static_cast<std::size_t>(行)]);
    emit planChosen(到Q文本(热图_.计划员[static_cast<std::size_t>(列)]), 选中玩法_);
    刷新();
}

} // namespace k3
