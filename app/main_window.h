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

namespace k3 {

class 类_应用上下文;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(类_应用上下文& 上下文);
    ~MainWindow() override;

    // The creation event: settings, caption, the connection phase under the splash and the
    // layout. False when start-up failed and the program is to end.
    bool 创建();
    // The first activation: the initial fetch, then the countdown. False when the program is to
    // end.
    bool 首次激活();

    // Shows the page of an address in the advert box (fetched here, not by the box).
    void 载入广告(const std::string& 地址);

    // Controls under their form names; they belong to the window.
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
    QTextBrowser* 超文本浏览框1;
    QTimer* 时钟_剩余开奖时间;

signals:
    // The group-send button was clicked; the group-send window connects here.
    void groupSendRequested();

protected:
    bool eventFilter(QObject* 对象, QEvent* 事件) override;
    void closeEvent(QCloseEvent* 事件) override;
    void mousePressEvent(QMouseEvent* 事件) override;
    void mouseMoveEvent(QMouseEvent* 事件) override;
    void paintEvent(QPaintEvent* 事件) override;

private:
    void 建控件();
    void 设置滚动条();
    void 计划员按钮被点击(QPushButton* 按钮);
    void 公式按钮被点击(QPushButton* 按钮);
    void 切换被点击();
    void 复制被点击();
    void 群发被点击();
    void 广告链接被点击(const QUrl& 地址);
    void 倒计时();

    类_应用上下文& 上下文_;
    QPoint 拖动起点_;
    bool 正在拖动_ = false;
};

} // namespace k3
