// The 走势图 window: the trend chart of a chosen range of draws, following new draws.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <string>

#include "app/background_thread.h"
#include "app/range_reader.h"
#include "app/trend_model.h"

namespace k3 {

// Its controls are its own; tests find them by their object names.
class TrendWindow : public QWidget {
    Q_OBJECT
public:
    TrendWindow(开奖来源 来源, QWidget* 父);

    // Takes the range's draws again when the history changed (from the archive, on its thread),
    // and shows the newest when they come.
    void 刷新();
    // How many times the table has been filled: a test waits for the answer of a read.
    int 已显示次数() const { return 已显示次数_; }

private:
    void 换范围();
    void 显示(const 开奖历史& 选中);
    void 导出被点击();

    开奖来源 来源_;
    QComboBox* 组合框_范围;
    QLabel* 标签_范围;
    QPushButton* 按钮_导出;
    QLabel* 标签_导出;
    QTableView* 表格_走势;
    TrendModel* 模型_;
    std::string 依据_; // the range, the history's size and newest issue the table shows
    unsigned 请求号_ = 0;
    int 已显示次数_ = 0;
    类_后台线程 线程_;
};

} // namespace k3
