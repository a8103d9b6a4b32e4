// Filling the statistics window for its range, its clicks and its export.
#include "app/statistics_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "app/range_bar.h"
#include "app/range_reader.h"
#include "app/table_export.h"
#include "engine/plan_loader.h"
#include "platform/qt/qt_text.h"
#include "program/draw_range.h"
#include "program/refresh_cycle.h"
#include "program/table_text.h"

namespace k3 {

namespace {

// Sorts by the number stored beside the text, so that "9" comes before "10" and "-" first.
class 数值项 : public QTableWidgetItem {
public:
    // An expected rate of -1, shown as "-", sorts below the real ones because the stored number is
    // compared and not the text.
    数值项(const QString& 文本, double 值) : QTableWidgetItem(文本) {
        setData(Qt::UserRole, 值);
        setTextAlignment(Qt::AlignCenter);
    }
    bool operator<(const QTableWidgetItem& 其他) const override {
        return data(Qt::UserRole).toDouble() < 其他.data(Qt::UserRole).toDouble();
    }
};

// The order is tied to 填表格, which puts the name in column 0 and its eight pairs in columns 1 to 8.
// 表格CSV writes the same headings.
const QStringList 表头{"玩法",       "周期",     "中",       "挂",      "命中率",
                       "期望命中率", "当前连挂", "最大连挂", "最大连中"};

QString 百分比(double 比例) {
    // A ratio of 0.259 becomes "25.9%"; a negative one means that there is no rate to show.
    return 比例 < 0 ? QString("-") : QString::number(比例 * 100.0, 'f', 1) + '%';
}

} // namespace

// What a range's recomputation hands back to the window.
struct 区间结果 {
    热图数据 数据;
    // One entry for each heat-map cell in the same order, planner by planner, so a play's entry is
    // at planner index * number of plays + play index.
    std::vector<StatisticsWindow::战绩数字> 数字;
    std::string 说明;
};

StatisticsWindow::StatisticsWindow(部件 所用, QWidget* 父)
    : QWidget(父, Qt::Window), 部件_(std::move(所用)) {
    setObjectName("统计窗口");
    setWindowTitle("统计");

    const 范围栏 顶栏 = 建范围栏(*this, 统计范围());
    组合框_范围 = 顶栏.组合框_范围;
    标签_范围 = 顶栏.标签_范围;
    按钮_导出 = 顶栏.按钮_导出;
    标签_导出 = 顶栏.标签_导出;
    // Connected after 建范围栏 has filled the box: adding the first entry moves the index from -1 to
    // 0, which would otherwise run 换范围 before the table and heat map exist.
    connect(组合框_范围, &QComboBox::currentIndexChanged, this, [this] { 换范围(); });
    connect(按钮_导出, &QPushButton::clicked, this, [this] { 导出被点击(); });

    标签_说明 = new QLabel(this);
    标签_说明->setObjectName("标签_说明");
    标签_说明->setTextFormat(Qt::PlainText);

    表格_战绩 = new QTableWidget(this);
    表格_战绩->setObjectName("表格_战绩");
    表格_战绩->setColumnCount(static_cast<int>(表头.size()));
    表格_战绩->setHorizontalHeaderLabels(表头);
    表格_战绩->verticalHeader()->hide();
    表格_战绩->setEditTriggers(QAbstractItemView::NoEditTriggers);
    表格_战绩->setSelectionBehavior(QAbstractItemView::SelectRows);
    表格_战绩->setSelectionMode(QAbstractItemView::SingleSelection);
    表格_战绩->setSortingEnabled(true);
    表格_战绩->setWordWrap(false);
    // Fixed widths and row heights: nothing is measured cell by cell when the figures change.
    表格_战绩->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    表格_战绩->verticalHeader()->setDefaultSectionSize(26);
    表格_战绩->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    表格_战绩->horizontalHeader()->resizeSection(0, 104);
    for (int 列 = 1; 列 < 表格_战绩->columnCount(); ++列) {
        // Column 5 has the longest heading, 期望命中率, and gets more room.
        表格_战绩->horizontalHeader()->resizeSection(列, 列 == 5 ? 76 : 62);
    }
    connect(表格_战绩, &QTableWidget::itemSelectionChanged, this, [this] { 表格选中变化(); });

    热图_命中率 = new HeatMap(this);
    热图_命中率->setObjectName("热图_命中率");
    connect(热图_命中率, &HeatMap::cellClicked, this,
            [this](int 行, int 列) { 热图被点击(行, 列); });

    标签_结果条 = new QLabel(this);
    标签_结果条->setObjectName("标签_结果条");
    标签_结果条->setTextFormat(Qt::PlainText);
    // Made without a parent because setWidget below hands it to the scroll area.
    结果条 = new ResultStrip;
    结果条->setObjectName("结果条");
    结果条区 = new QScrollArea(this);
    结果条区->setObjectName("结果条区");
    结果条区->setWidget(结果条);
    // The strip follows the width of the area, and its heightForWidth then decides how far it
    // scrolls.
    结果条区->setWidgetResizable(true);
    结果条区->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two rows of marks need 3 + 2 * 21 = 45 pixels; further rows are reached by scrolling.
    结果条区->setFixedHeight(52);

    auto* 热图栏 = new QVBoxLayout;
    auto* 热图说明 =
        new QLabel("各计划员的命中率与周期数：绿高于、红低于期望命中率，白为随机水平", this);
    热图说明->setToolTip("点击一格，主窗口切换到该计划员与玩法");
    热图栏->addWidget(热图说明);
    热图栏->addWidget(热图_命中率, 0, Qt::AlignLeft | Qt::AlignTop);
    热图栏->addStretch(1);
    auto* 中栏 = new QHBoxLayout;
    中栏->addWidget(表格_战绩, 1);
    中栏->addLayout(热图栏, 0);
    auto* 布局 = new QVBoxLayout(this);
    布局->addLayout(顶栏.布局);
    布局->addWidget(标签_说明);
    布局->addLayout(中栏, 1);
    布局->addWidget(标签_结果条);
    布局->addWidget(结果条区);
    // Within a 1366 x 768 screen's work area, title bar and task bar included.
    resize(1280, 690);
}

bool StatisticsWindow::在看近期() const {
    // Index 0 is the recent range, computed from the draws held. An empty selection, -1, counts as
    // recent too, so 请求重算 can use the index without a check of its own.
    return 组合框_范围->currentIndex() <= 0;
}

void StatisticsWindow::换范围() {
    // The keys 刷新 builds contain slashes, so an empty one matches none of them and forces a new
    // computation.
    热图依据_.clear();
    刷新();
}

void StatisticsWindow::刷新() {
    const auto& 引擎 = 部件_.计划引擎;
    const auto& 历史 = 部件_.来源.刷新周期.历史();
    // Appended piece by piece: GCC 12 warns wrongly about a chain of string additions.
    std::string 依据 = 组合框_范围->currentText().toStdString();
    依据 += '/';
    依据 += std::to_string(历史.size());
    依据 += '/';
    if (!历史.empty()) {
        依据 += 历史.front().期号前缀;
        依据 += 历史.front().期号;
    }
    for (const auto& 计划 : 引擎.计划表()) {
        依据 += '/';
        依据 += std::to_string(计划.期数);
    }
    // The key holds the range's name, the number of draws, the front draw and each plan's period
    // count. While it stands, the heat map is kept and only the controls are refilled, which is
    // enough after a change of planner or play, since the map covers the planners side by side.
    if (依据 != 热图依据_) {
        // Stored before the answer is in, so that a further 刷新 on the same data does not start a
        // second computation.
        热图依据_ = std::move(依据);
        if (!在看近期()) {
            请求重算();
            return;
        }
        ++请求号_; // an archive range's answer still on its way is stale now
        热图_ = 计算热图(部件_.玩法模式表, 部件_.版本, 引擎, 历史);
        区间数字_.clear();
        // The held history is reversed here because 范围说明 is given draws oldest first, as in the
        // archive's case.
        标签_范围->setText(到Q文本(范围说明({历史.rbegin(), 历史.rend()})));
    }
    填表格();
    填热图();
    填结果条();
}

void StatisticsWindow::请求重算() {
    // Each request takes a new number, and its answer is checked against the latest both after the
    // reading and after the computing. If request 5 is made while 4 is under way, whatever 4
    // brings is dropped.
    const unsigned 号 = ++请求号_;
    标签_说明->setText("正在计算……");
    // The box was filled from 统计范围() in order, so its index picks the range.
    const 开奖范围 范围 = 统计范围()[static_cast<std::size_t>(组合框_范围->currentIndex())];
    // The counts are taken from the engine here, on the GUI thread, and travel to the worker as a
    // copy.
    auto 期数表 = 取计划期数(部件_.计划引擎);
    读取范围开奖(
        部件_.来源, 范围, this, [this, 号, 期数表 = std::move(期数表)](开奖历史 旧者在前) mutable {
            if (号 != 请求号_) {
                return;
            }
            线程_.执行(
                this,
                [版本 = 部件_.版本, 期数表 = std::move(期数表),
                 开奖 = std::move(旧者在前)](const std::atomic<bool>& 停) {
                    // Nothing of the program's engine is shared with this thread.
                    const 类_玩法模式表 模式表;
                    区间结果 结果{计算热图(模式表, 版本, 期数表, 开奖, &停), {}, 范围说明(开奖)};
                    for (std::size_t i = 0; i < 结果.数据.格.size(); ++i) {
                        // Cells run planner by planner, so the remainder gives the play: with 3
                        // plays, cell 7 is play 1 of planner 2. Without cells the loop does not
                        // run, and nothing is divided by zero.
                        结果.数字.push_back(
                            数字(结果.数据.玩法[i % 结果.数据.玩法.size()], 结果.数据.格[i]));
                    }
                    return 结果;
                },
                [this, 号](区间结果 结果) {
                    if (号 != 请求号_) {
                        return;
                    }
                    // The map and its figures are replaced together before anything is filled,
                    // because 当前战绩 finds its entries in 区间数字_ by the shape of 热图_.
                    热图_ = std::move(结果.数据);
                    区间数字_ = std::move(结果.数字);
                    标签_范围->setText(到Q文本(结果.说明));
                    填表格();
                    填热图();
                    填结果条();
                    ++已显示次数_;
                });
        });
}

double StatisticsWindow::期望命中率(const std::string& 玩法) const {
    const auto& 引擎 = 部件_.计划引擎;
    const int 序 = 引擎.查找计划(玩法);
    // 查找计划 counts from 1 and gives 0 for a play the engine does not have; hence the index less one
    // below, and -1 as the answer for no rate.
    if (序 == 0) {
        return -1.0;
    }
    const 计划记录& 计划 = 引擎.计划表()[static_cast<std::size_t>(序 - 1)];
    auto 已有 = 机会_.find(玩法);
    if (已有 == 机会_.end()) {
        // The chance object is made from the plan's predictor once for each play and kept. The
        // period count is passed in at each call, so a changed count needs no new entry.
        已有 = 机会_.emplace(玩法, 类_命中机会(*计划.预测器)).first;
    }
    return 已有->second.期望命中率(计划.期数);
}

StatisticsWindow::战绩数字 StatisticsWindow::数字(const std::string& 玩法,
                                                  const 类_计划战绩& 战绩) {
    // Uses its arguments alone, since the worker's job calls it too. The values are matched to the
    // fields by position, so their order must follow that of 战绩数字.
    return {玩法,
            战绩.周期(),
            战绩.中(),
            战绩.挂(),
            战绩.当前连挂(),
            战绩.最大连挂(),
            战绩.最大连中(),
            命中比例(战绩),
            命中率文本(战绩)};
}

std::vector<StatisticsWindow::战绩数字> StatisticsWindow::当前战绩() const {
    const auto& 引擎 = 部件_.计划引擎;
    std::vector<战绩数字> 表;
    if (在看近期()) {
        for (const auto& 计划 : 引擎.计划表()) {
            表.push_back(数字(计划.计划名, 计划.战绩));
        }
        return 表;
    }
    for (std::size_t 列 = 0; 列 < 热图_.计划员.size(); ++列) {
        // Only the current planner's block is wanted, and only if the figures reach its end: with
        // 3 plays, planner 2 has entries 6 to 8 and needs at least 9. Otherwise the table comes
        // out empty.
        if (热图_.计划员[列] != 引擎.计划员() || 区间数字_.size() < (列 + 1) * 热图_.玩法.size()) {
            continue;
        }
        for (std::size_t 行 = 0; 行 < 热图_.玩法.size(); ++行) {
            表.push_back(区间数字_[列 * 热图_.玩法.size() + 行]);
        }
    }
    return 表;
}

void StatisticsWindow::填表格() {
    const auto& 引擎 = 部件_.计划引擎;
    const auto 战绩表 = 当前战绩();
    const int 期数 = 引擎.计划表().empty() ? 0 : 引擎.计划表().front().期数;
    QString 说明 = QString("计划员：%1　公式期数：%2").arg(到Q文本(引擎.计划员())).arg(期数);
    if (在看近期()) {
        说明 += QString("　开奖：%1期").arg(部件_.来源.刷新周期.历史().size());
    }
    标签_说明->setText(说明);

    // Sorting is held while the rows are filled, or each new cell would move its row; updates
    // too, so that the table is laid out and painted once.
    正在填表_ = true;
    表格_战绩->setUpdatesEnabled(false);
    表格_战绩->setSortingEnabled(false);
    表格_战绩->clearContents();
    表格_战绩->setRowCount(static_cast<int>(战绩表.size()));
    for (int 行 = 0; 行 < static_cast<int>(战绩表.size()); ++行) {
        const 战绩数字& 战绩 = 战绩表[static_cast<std::size_t>(行)];
        auto* 名 = new QTableWidgetItem(到Q文本(战绩.玩法));
        名->setData(Qt::UserRole, 行); // the engine's order, which a sort by name keeps
        表格_战绩->setItem(行, 0, 名);
        const double 期望 = 期望命中率(战绩.玩法);
        // Each pair is the text shown and the number to sort by, in heading order from column 1,
        // hence the index 列 - 1 below.
        const std::pair<QString, double> 格[] = {{QString::number(战绩.周期), 战绩.周期},
                                                 {QString::number(战绩.中), 战绩.中},
                                                 {QString::number(战绩.挂), 战绩.挂},
                                                 {到Q文本(战绩.命中率), 战绩.比例},
                                                 {百分比(期望), 期望},
                                                 {QString::number(战绩.当前连挂), 战绩.当前连挂},
                                                 {QString::number(战绩.最大连挂), 战绩.最大连挂},
                                                 {QString::number(战绩.最大连中), 战绩.最大连中}};
        for (int 列 = 1; 列 < 表格_战绩->columnCount(); ++列) {
            const auto& [文本, 值] = 格[列 - 1];
            表格_战绩->setItem(行, 列, new 数值项(文本, 值));
        }
    }
    表格_战绩->setSortingEnabled(true);
    // The first fill selects the first play in the engine's order, whatever column the table is
    // sorted by.
    if (选中玩法_.isEmpty() && !战绩表.empty()) {
        选中玩法_ = 到Q文本(战绩表.front().玩法);
    }
    // Rows may have moved in the sort: the selected play is looked up by name.
    for (int 行 = 0; 行 < 表格_战绩->rowCount(); ++行) {
        if (表格_战绩->item(行, 0)->text() == 选中玩法_) {
            表格_战绩->selectRow(行);
        }
    }
    表格_战绩->setUpdatesEnabled(true);
    // Cleared only after the selection is restored: selectRow reports a selection change, which
    // 表格选中变化 would otherwise take for the user's click.
    正在填表_ = false;
}

void StatisticsWindow::填热图() {
    QStringList 行名;
    QStringList 列名;
    QStringList 文本;
    std::vector<double> 差值;
    for (const auto& 玩法 : 热图_.玩法) {
        行名 << 到Q文本(玩法);
    }
    for (const auto& 计划员 : 热图_.计划员) {
        列名 << 到Q文本(计划员);
    }
    // 取 is called only when there is a cell for each pair of play and planner; otherwise the map
    // gets its headings without values.
    if (热图_.格.size() == 热图_.玩法.size() * 热图_.计划员.size()) {
        for (std::size_t 行 = 0; 行 < 热图_.玩法.size(); ++行) {
            const double 期望 = 期望命中率(热图_.玩法[行]);
            for (std::size_t 列 = 0; 列 < 热图_.计划员.size(); ++列) {
                const auto& 战绩 = 热图_.取(列, 行);
                const double 比例 = 命中比例(战绩);
                // A rate of 0.30 against an expected 0.25 gives 0.05. NaN marks a cell without a
                // rate, which 0 could not, as that means exactly the expected level.
                差值.push_back(比例 < 0 || 期望 < 0 ? std::numeric_limits<double>::quiet_NaN()
                                                    : 比例 - 期望);
                文本 << 到Q文本(命中率文本(战绩)) + '\n' + QString::number(战绩.周期()) + "周期";
            }
        }
    }
    // Values and texts were gathered play by play, one map row after another, whereas 热图_.格 runs
    // planner by planner.
    热图_命中率->置数据(行名, 列名, std::move(差值), 文本);
    // Stays at -1 when the selected play or the current planner is not in the map.
    int 行 = -1;
    int 列 = -1;
    for (std::size_t i = 0; i < 热图_.玩法.size(); ++i) {
        if (到Q文本(热图_.玩法[i]) == 选中玩法_) {
            行 = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < 热图_.计划员.size(); ++i) {
        if (热图_.计划员[i] == 部件_.计划引擎.计划员()) {
            列 = static_cast<int>(i);
        }
    }
    热图_命中率->置当前(行, 列);
}

void StatisticsWindow::填结果条() {
    const std::string 玩法 = 选中玩法_.toStdString();
    std::vector<周期结果> 结果;
    // The recent range takes its results straight from the engine; an archive range takes them
    // from the heat-map cell of the current planner and play. If no cell matches, the strip is
    // emptied.
    if (在看近期()) {
        结果 = 部件_.计划引擎.取计划战绩(玩法).结果序列();
    } else {
        for (std::size_t 列 = 0; 列 < 热图_.计划员.size(); ++列) {
            for (std::size_t 行 = 0; 行 < 热图_.玩法.size(); ++行) {
                if (热图_.计划员[列] == 部件_.计划引擎.计划员() && 热图_.玩法[行] == 玩法 &&
                    热图_.格.size() == 热图_.计划员.size() * 热图_.玩法.size()) {
                    结果 = 热图_.取(列, 行).结果序列();
                }
            }
        }
    }
    标签_结果条->setText(QString("%1 的结果（最新在最后）").arg(选中玩法_));
    结果条->置结果(std::move(结果));
    结果条区->verticalScrollBar()->setValue(结果条区->verticalScrollBar()->maximum());
}

void StatisticsWindow::表格选中变化() {
    if (正在填表_) {
        return;
    }
    const auto 选中 = 表格_战绩->selectedItems();
    // A cleared selection leaves the last chosen play in force.
    if (选中.isEmpty()) {
        return;
    }
    选中玩法_ = 表格_战绩->item(选中.front()->row(), 0)->text();
    // The table itself is not refilled, as only the marked cell and the strip depend on the
    // selected play.
    填热图();
    填结果条();
}

void StatisticsWindow::热图被点击(int 行, int 列) {
    if (行 < 0 || 列 < 0 || static_cast<std::size_t>(行) >= 热图_.玩法.size() ||
        static_cast<std::size_t>(列) >= 热图_.计划员.size()) {
        return;
    }
    选中玩法_ = 到Q文本(热图_.玩法[static_cast<std::size_t>(行)]);
    // Sent before 刷新, so that a directly connected receiver can switch the engine's planner first
    // and the refill then reads the new one. 选中玩法_ is already set in case the receiver refreshes
    // this window itself.
    emit planChosen(到Q文本(热图_.计划员[static_cast<std::size_t>(列)]), 选中玩法_);
    刷新();
}

// Reads the cells as displayed, so the export has the user's sort order and the rounded texts.
std::string StatisticsWindow::表格CSV() const {
    类_表格文本 表(表格格式::CSV);
    for (const QString& 名 : 表头) {
        表.加格(名.toStdString());
    }
    表.结束行();
    for (int 行 = 0; 行 < 表格_战绩->rowCount(); ++行) {
        for (int 列 = 0; 列 < 表格_战绩->columnCount(); ++列) {
            const QTableWidgetItem* 项 = 表格_战绩->item(行, 列);
            // A missing item still writes an empty cell, or the rest of the row would shift to the
            // left.
            表.加格(项 ? 项->text().toStdString() : std::string());
        }
        表.结束行();
    }
    return std::move(表).取文本();
}

void StatisticsWindow::导出被点击() {
    // The text is passed as a function, and the export shares 线程_ with the recomputation in 请求重算.
    导出表格(
        *this, 线程_, "统计.csv", [this] { return 表格CSV(); }, *标签_导出);
}

} // namespace k3
