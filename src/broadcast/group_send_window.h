// The group-send window: pick chat windows, edit the closing text, switch sending on and off.
#pragma once

#include "broadcast/chat_window_list.h"
#include "broadcast/check_list_widget.h"
#include "broadcast/group_send_settings.h"
#include "records/records.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace k3 {

enum class 关闭回答 { 是, 否, 取消 };

// What the window needs of the rest of the program.
struct 群发依赖 {
    类_聊天窗口列表& 聊天窗口列表;
    类_配置文件& 配置文件;
    群发设置位置 设置位置;
    bool& 正在群发; // lives outside the window, so it outlasts it
    std::function<开奖记录()> 最新开奖;
    // The plan texts of the selected plays, in selection order.
    std::function<std::vector<std::string>()> 计划文本表;
    // The close question "是否后台继续发送"; a Qt question box when not given.
    std::function<关闭回答()> 询问后台发送 = {};
};

class GroupSendWindow : public QWidget {
    Q_OBJECT
public:
    explicit GroupSendWindow(群发依赖 依赖);
    ~GroupSendWindow() override;

    // Broadcasts the current plans to the checked chat windows when sending is on.
    void 执行群发();

    // Controls under their form names; they belong to the window.
    QLabel* 标签8;
    QListWidget* 选择列表框1;
    QLabel* 标签3;
    QPlainTextEdit* 编辑框2;
    QPushButton* 超级按钮_带上期号;
    QPushButton* 超级按钮_保存;
    QLabel* 标签1;
    QPushButton* 超级按钮_开始发送;
    QPushButton* 超级按钮_关闭;
    QTimer* 时钟1;

protected:
    void closeEvent(QCloseEvent* 事件) override;
    void paintEvent(QPaintEvent* 事件) override;
    void mousePressEvent(QMouseEvent* 事件) override;
    void mouseMoveEvent(QMouseEvent* 事件) override;

private:
    void 开始发送被点击();
    std::string 结束语() const;

    群发依赖 依赖_;
    std::unique_ptr<类_Qt勾选列表框> 列表框_;
    QPixmap 背景_;
    QPoint 拖动起点_;
};

// The window's coming and going: the main window's 群发分享 button shows it or loads it, and
// every refresh of the plan display asks it to broadcast.
class 类_群发分享 {
public:
    explicit 类_群发分享(群发依赖 依赖);
    ~类_群发分享();
    类_群发分享(const 类_群发分享&) = delete;
    类_群发分享& operator=(const 类_群发分享&) = delete;

    // Makes an existing window visible, else loads a new one (not modal). Under Wayland the first
    // opening of the run also says which windows the list cannot reach.
    void 打开();
    // Nothing when the window does not exist or sending is off.
    void 执行群发();
    GroupSendWindow* 窗口() const { return 窗口_; }

private:
    群发依赖 依赖_;
    QPointer<GroupSendWindow> 窗口_;
    bool 已告知Wayland_ = false;
};

} // namespace k3
