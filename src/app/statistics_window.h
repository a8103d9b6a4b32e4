// The statistics window: the current planner's records per play, every planner's hit rates as a
// heat map, and the selected play's results as a strip; it follows the history as it grows.
#pragma once

#include <QLabel>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <cstddef>
#include <string>

#include "app/heat_map.h"
#include "app/result_strip.h"
#include "program/plan_statistics.h"

namespace k3 {

class 类_应用上下文;

// Its controls are its own; tests find them by their object names.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(类_应用上下文& 上下文, QWidget* 父);

    // Reads the records again from the engine and the history; the heat map is recomputed only
    // when the history or the period counts changed since it was last filled.
    void 刷新();
    QString 选中玩法() const { return 选中玩法_; }

signals:
    // A heat-map cell was clicked: the main window switches to this planner and play.
    void planChosen(const QString& 计划员, const QString& 玩法);

private:
    void 填表格();
    void 填热图();
    void 填结果条();
    void 表格选中变化();
    void 热图被点击(int 行, int 列);

    类_应用上下文& 上下文_;
    QLabel* 标签_说明;
    QTableWidget* 表格_战绩;
    HeatMap* 热图_命中率;
    QLabel* 标签_结果条;
    ResultStrip* 结果条;
    QString 选中玩法_;
    热图数据 热图_;
    // What the heat map was computed from: the history's size and newest issue, the periods.
    std::string 热图依据_;
    bool 正在填表_ = false;
};

} // namespace k3
