// The statistics window: for a chosen range of draws, the current planner's records per play
// beside the chance of each, every planner's hit rates against chance as a heat map, and the
// selected play's results as a strip; it follows the history as it grows.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <cstddef>
#include <map>
#include <string>

#include "app/background_thread.h"
#include "app/heat_map.h"
#include "app/range_reader.h"
#include "app/result_strip.h"
#include "program/chance.h"
#include "program/plan_statistics.h"

namespace k3 {

class 类_玩法模式表;
class 类_计划引擎;
struct 版本信息;

// Its controls are its own; tests find them by their object names.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // What the window reads of the program; every one outlives it.
    struct 部件 {
        开奖来源 来源;
        const 类_玩法模式表& 玩法模式表;
        类_计划引擎& 计划引擎;
        const 版本信息& 版本;
    };

    StatisticsWindow(部件 所用, QWidget* 父);

    // Reads the records again. Over 最近50期 the table is the program's engine's and the heat map
    // is recomputed when the history or the period counts changed; over another range every plan
    // is recomputed over the range's draws on the window's own thread, and shown when done.
    void 刷新();
    QString 选中玩法() const { return 选中玩法_; }
    // How many times the figures of a range were shown: a test waits for a recomputation.
    int 已显示次数() const { return 已显示次数_; }

    // A record's figures as the table shows them. Its runs are counted by walking its results:
    // over an archive range that is tens of thousands of cycles a play, worked out on the
    // window's thread with the rest.
    struct 战绩数字 {
        std::string 玩法;
        int 周期 = 0, 中 = 0, 挂 = 0, 当前连挂 = 0, 最大连挂 = 0, 最大连中 = 0;
        double 比例 = -1.0;
        std::string 命中率;
    };
    static 战绩数字 数字(const std::string& 玩法, const 类_计划战绩& 战绩);

signals:
    // A heat-map cell was clicked: the main window switches to this planner and play.
    void planChosen(const QString& 计划员, const QString& 玩法);

private:
    bool 在看近期() const;
    // The current planner's plays: from the engine, or from the range's heat-map column.
    std::vector<战绩数字> 当前战绩() const;
    void 换范围();
    void 请求重算(); // for a range other than 最近50期
    void 填表格();
    void 填热图();
    void 填结果条();
    void 表格选中变化();
    void 热图被点击(int 行, int 列);
    void 导出被点击();
    // The chance of a cycle of this play hitting, or below 0 for a play the engine does not have.
    double 期望命中率(const std::string& 玩法) const;
    std::string 表格CSV() const;

    部件 部件_;
    QComboBox* 组合框_范围;
    QLabel* 标签_范围;
    QLabel* 标签_说明;
    QPushButton* 按钮_导出;
    QLabel* 标签_导出;
    QTableWidget* 表格_战绩;
    HeatMap* 热图_命中率;
    QLabel* 标签_结果条;
    QScrollArea* 结果条区;
    ResultStrip* 结果条;
    QString 选中玩法_;
    热图数据 热图_;
    std::vector<战绩数字> 区间数字_; // of an archive range, cell by cell as 热图_.格
    // What the heat map was computed from: the range, the history's size and newest issue, the
    // periods.
    std::string 热图依据_;
    unsigned 请求号_ = 0;
    int 已显示次数_ = 0;
    bool 正在填表_ = false;
    // Each play's chance, worked out once from its predictor.
    mutable std::map<std::string, 类_命中机会> 机会_;
    类_后台线程 线程_;
};

} // namespace k3
