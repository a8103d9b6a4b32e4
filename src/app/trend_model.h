// The trend table of a range of draws as a Qt model: one row per draw, oldest first, then the
// four summary rows of the numbers' omission figures.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

#include "program/trend.h"
#include "records/records.h"

namespace k3 {

class TrendModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns, as k3plan --trend has them.
    static constexpr int 号码首列 = 7;
    static constexpr int 列数 = 13;
    static constexpr int 汇总行数 = 4; // 出现次数 平均遗漏 最大遗漏 最大连出
    // For a number cell of a draw row: how many times the number was drawn (0 when it was not).
    static constexpr int 命中角色 = Qt::UserRole + 1;

    explicit TrendModel(QObject* 父 = nullptr);

    // The draws of the range, oldest first; those whose numbers do not count are left out.
    void 置开奖(const 开奖历史& 旧者在前);
    int 开奖行数() const { return static_cast<int>(行_.size()); }
    bool 是汇总行(int 行) const { return 行 >= 开奖行数(); }

    // The table shown, as CSV (UTF-8 with a byte-order mark): the header, the draws, the summary.
    std::string CSV文本() const;

    int rowCount(const QModelIndex& 父 = {}) const override;
    int columnCount(const QModelIndex& 父 = {}) const override;
    QVariant data(const QModelIndex& 格, int 角色) const override;
    QVariant headerData(int 段, Qt::Orientation 方向, int 角色) const override;

private:
    struct 行数据 {
        std::string 期号前缀;
        std::string 期号;
        std::string 开奖号;
        走势行 走势;
    };
    QString 格文本(int 行, int 列) const;

    std::vector<行数据> 行_;
    std::array<遗漏数据, 6> 号码遗漏_{};
};

} // namespace k3
