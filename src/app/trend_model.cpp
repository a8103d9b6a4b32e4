// The trend table's rows and cells.
#include "app/trend_model.h"

#include "platform/qt/qt_text.h"
#include "program/table_text.h"
#include "program/trend_table.h"

namespace k3 {

namespace {

// Indexed by the row's offset past the last draw; the order must match the cases of 汇总值, or a
// figure appears under the wrong name.
constexpr const char* 汇总名[TrendModel::汇总行数] = {"出现次数", "平均遗漏", "最大遗漏",
                                                      "最大连出"};

std::int32_t 汇总值(const 遗漏数据& 数, int 汇总) {
    switch (汇总) {
    case 0:
        return 数.出现次数;
    case 1:
        return 数.平均遗漏;
    case 2:
        return 数.最大遗漏;
    default:
        return 数.最大连出;
    }
}

} // namespace

TrendModel::TrendModel(QObject* 父) : QAbstractTableModel(父) {}

// Rebuilds everything inside one model reset, so views drop their old indexes and never read rows
// and summary figures from different ranges.
void TrendModel::置开奖(const 开奖历史& 旧者在前) {
    beginResetModel();
    行_.clear();
    行_.reserve(旧者在前.size());
    类_走势 走势;
    for (const auto& 记录 : 旧者在前) {
        // A draw that yields no row is skipped, so a row number is a position in 行_, not in the
        // history passed in.
        if (auto 行 = 走势.录入(记录.开奖号)) {
            行_.push_back({记录.期号前缀, 记录.期号, 记录.开奖号, *行});
        }
    }
    // Read only after the loop, when 走势 has taken in the whole range; number 1 goes to slot 0 and
    // number 6 to slot 5.
    for (int 码 = 1; 码 <= 6; ++码) {
        号码遗漏_[static_cast<std::size_t>(码 - 1)] = 走势.遗漏(号码项(码));
    }
    endResetModel();
}

int TrendModel::rowCount(const QModelIndex& 父) const {
    return 父.isValid() ? 0 : 开奖行数() + 汇总行数;
}

int TrendModel::columnCount(const QModelIndex& 父) const {
    return 父.isValid() ? 0 : 列数;
}

// Needs a row and column already checked by data(). With 10 draws, rows 0 to 9 are draws and row
// 11 is summary 1, 平均遗漏; column 9 is then slot 2, the number 3.
QString TrendModel::格文本(int 行, int 列) const {
    if (是汇总行(行)) {
        const int 汇总 = 行 - 开奖行数();
        if (列 == 0) {
            return 汇总名[汇总];
        }
        if (列 < 号码首列) {
            return {};
        }
        return QString::number(汇总值(号码遗漏_[static_cast<std::size_t>(列 - 号码首列)], 汇总));
    }
    const 行数据& 数据 = 行_[static_cast<std::size_t>(行)];
    const 走势行& 走势 = 数据.走势;
    switch (列) {
    case 0:
        return 到Q文本(数据.期号前缀) + '-' + 到Q文本(数据.期号);
    case 1:
        return 到Q文本(数据.开奖号);
    case 2:
        return QString::number(走势.和值);
    case 3:
        return 走势.大() ? "大" : "小";
    case 4:
        return 走势.单() ? "单" : "双";
    case 5:
        return 到Q文本(形态名(走势.形));
    case 6:
        return QString::number(走势.跨度);
    default:
        return 到Q文本(号码格(走势, 列 - 号码首列 + 1));
    }
}

QVariant TrendModel::data(const QModelIndex& 格, int 角色) const {
    if (!格.isValid() || 格.row() >= rowCount() || 格.column() >= 列数) {
        return {};
    }
    switch (角色) {
    case Qt::DisplayRole:
        return 格文本(格.row(), 格.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case 命中角色:
        // These cells have no count; returning 0 before indexing also keeps a summary row from
        // reading past the end of 行_.
        if (是汇总行(格.row()) || 格.column() < 号码首列) {
            return 0;
        }
        return int(行_[static_cast<std::size_t>(格.row())]
                       .走势.次数[static_cast<std::size_t>(格.column() - 号码首列)]);
    default:
        return {};
    }
}

QVariant TrendModel::headerData(int 段, Qt::Orientation 方向, int 角色) const {
    static const char* const 表头[列数] = {"期号", "开奖号", "和值", "大小", "单双", "形态", "跨度",
                                           "1",    "2",      "3",    "4",    "5",    "6"};
    if (方向 != Qt::Horizontal || 角色 != Qt::DisplayRole || 段 < 0 || 段 >= 列数) {
        return QAbstractTableModel::headerData(段, 方向, 角色);
    }
    return QString::fromUtf8(表头[段]);
}

std::string TrendModel::CSV文本() const {
    类_表格文本 表(表格格式::CSV);
    写走势表头(表);
    for (const 行数据& 数据 : 行_) {
        写走势行(表, {数据.期号前缀, 数据.期号, 数据.开奖号}, 数据.走势);
    }
    for (int 汇总 = 0; 汇总 < 汇总行数; ++汇总) {
        表.加格(汇总名[汇总]);
        // The name and six empty cells fill columns 0 to 6, so the figures start at column 7, as
        // in the table shown.
        for (int 列 = 1; 列 < 号码首列; ++列) {
            表.加格("");
        }
        for (const 遗漏数据& 数 : 号码遗漏_) {
            表.加格(汇总值(数, 汇总));
        }
        表.结束行();
    }
    return std::move(表).取文本();
}

} // namespace k3
