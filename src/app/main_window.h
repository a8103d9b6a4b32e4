// The main window: draw labels, countdown, history, planner and formula buttons, plan box, advert.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>

#include "app/advert_box.h"
#include "app/range_reader.h"
#include "app/start_up_view.h"
#include "program/main_display.h"
#include "service/web_page.h"

namespace k3 {

class 类_应用上下文;
class StatisticsWindow;
class TrendWindow;

// moc writes the names of base classes into its output and can only write ASCII ones.
using MainDisplay = 类_主窗口显示;
using StartUpView = 类_启动界面;

// Its controls are its own; tests find them by their object names, the form names below.
class MainWindow : public QWidget, public MainDisplay, public StartUpView {
    Q_OBJECT
public:
    using 完成处理 = std::function<void(bool 继续)>;

    explicit MainWindow(类_应用上下文& 上下文);
    ~MainWindow() override;

    // The creation event: settings, caption, the connection phase under the splash and the
    // layout; then `完成`(false) when start-up failed and the program is to end.
    void 创建(完成处理 完成);
    // The first activation: the initial fetch, then the countdown; `完成`(false) when the program
    // is to end.
    void 首次激活(完成处理 完成);

    // Draws the window's parts off screen, one part per turn of the event loop, then `完成`: the
    // first paint after show() then finds the styles applied, the texts laid out and the glyphs
    // made, instead of doing all of it in one turn.
    void 预先绘制(std::function<void()> 完成) override;
    void 停止预先绘制() override { 预绘已停_ = true; }
    void 显示窗口() override { show(); }
    void 置于前台() override {
        activateWindow();
        raise();
    }

    // Fetches the page of an address (on the advert thread), reduces it there to what the box
    // may show, shows it, then fetches its images from the page's own host and shows each as
    // it arrives.
    void 载入广告(const std::string& 地址) override;
    // The plan box's whole text, the caret at its end.
    void 显示计划文本(const std::string& 文本);
    // Shows a fetched page, reduced, in the advert box; its links are taken relative to its
    // address.
    void 显示广告(const std::string& 地址, 精简广告页 页);

    // What the refresh cycle tells the window.
    void 置开奖时间(std::string_view 文本) override;
    void 加入历史行(std::string_view 期号, std::string_view 开奖号) override;
    void 清空历史() override;
    void 置当前开奖(std::string_view 标签文本, std::string_view 开奖号) override;
    void 置连接状态(std::string_view 文本) override;
    void 置标题(std::string_view 文本) override;
    void 置时钟(bool 停止) override;
    int 取公式期数() const override;
    void 保存公式期数(int 期数) override;

signals:
    // The group-send button was clicked; the group-send window connects here.
    void groupSendRequested();

protected:
    bool eventFilter(QObject* 对象, QEvent* 事件) override;
    void closeEvent(QCloseEvent* 事件) override;
    void mousePressEvent(QMouseEvent* 事件) override;
    void mouseMoveEvent(QMouseEvent* 事件) override;
    void mouseReleaseEvent(QMouseEvent* 事件) override;
    void paintEvent(QPaintEvent* 事件) override;

private:
    void 建控件();
    // At the position of the last run (50,50 the first time), pulled into the work area of the
    // screen it is on, so that no edge hides behind a taskbar or off a smaller screen.
    void 放置窗口();
    void 保存位置();
    void 预先绘制下一部分(std::deque<std::function<void()>> 步骤, std::function<void()> 完成);
    void 设置滚动条();
    void 计划员按钮被点击(QPushButton* 按钮);
    void 公式按钮被点击(QPushButton* 按钮);
    void 切换被点击();
    void 复制被点击();
    void 群发被点击();
    void 统计被点击();
    开奖来源 窗口开奖来源();
    void 走势被点击();
    // A heat-map cell of the statistics window: that planner, and that play switched on.
    void 选择计划员与玩法(const QString& 计划员, const QString& 玩法);
    void 广告链接被点击(const QUrl& 链接);

    类_应用上下文& 上下文_;
    QPoint 拖动起点_;
    bool 正在拖动_ = false;
    int 开奖时间当前字号_ = 20;
    bool 预绘已停_ = false;
    QObject 守_; // answers from the service thread are delivered while it lives

    QLabel* 透明标签_窗口标题;
    QPushButton* 图形按钮2;
    QPushButton* 图形按钮1;
    QLabel* 透明标签4;
    QLabel* 透明标签_当前期号;
    QLabel* 透明标签17;
    QLabel* 图片框1;
    QLabel* 图片框2;
    QLabel* 透明标签_开奖1;
    QLabel* 透明标签_开奖2;
    QLabel* 透明标签_开奖3;
    QLabel* 透明标签_开奖4;
    QLabel* 透明标签_开奖5;
    QLabel* 透明标签_开奖时间;
    QLabel* 透明标签_连接状态;
    QLabel* 透明标签3;
    QLabel* 透明标签7;
    QComboBox* 组合框_公式期数;
    QPushButton* 超级按钮_切换;
    QLabel* 透明标签2;
    QWidget* 画板3;
    QLabel* 透明标签8;
    QPushButton* 超级按钮_计划员;
    QLabel* 透明标签9;
    QLabel* 标签1;
    QTreeWidget* 超级列表框_历史开奖;
    QWidget* 画板2;
    QWidget* 画板1;
    QPushButton* 超级按钮_公式;
    QScrollBar* 多功能条_计划;
    QPlainTextEdit* 编辑框_计划;
    QPushButton* 超级按钮_群发;
    QPushButton* 超级按钮_复制;
    QPushButton* 超级按钮_统计;
    StatisticsWindow* 统计窗口_ = nullptr; // made on the first click, a child of this window
    QPushButton* 超级按钮_走势;
    TrendWindow* 走势窗口_ = nullptr; // made on the first click, a child of this window
    类_广告框* 超文本浏览框1;
    QTimer* 时钟_剩余开奖时间;
};

} // namespace k3
