// The group-send window: pick chat windows, edit the closing text, switch sending on and off.
#pragma once

#include "broadcast/broadcast_schedule.h"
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
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace k3 {

enum class 关闭回答 { 是, 否, 取消 };

// Asks a question with the buttons Yes, No and Cancel and hands the answer on, later, from the
// event loop: the window goes on serving the program meanwhile.
using 询问处理 = std::function<void(const std::string& 问题, std::function<void(关闭回答)> 回答)>;

// The status of a target's last delivery, as its entry shows it: "已发送 HH:MM:SS" or
// "未送达: " and why.
std::string 投递状态文本(投递结果 结果, const std::string& 时分秒);

// What the window needs of the rest of the program.
struct 群发依赖 {
    类_聊天窗口列表& 聊天窗口列表;
    类_计时器& 计时器;
    类_配置文件& 配置文件;
    群发设置位置 设置位置;
    bool& 正在群发; // lives outside the window, so it outlasts it
    std::function<开奖记录()> 最新开奖;
    // The plan texts of the selected plays, in selection order.
    std::function<std::vector<std::string>()> 计划文本表;
    // The questions on closing ("是否保存结束语", "是否后台继续发送"); a window-modal Qt
    // question box when not given.
    询问处理 询问 = {};
};

class GroupSendWindow : public QWidget {
    Q_OBJECT
public:
    GroupSendWindow(群发依赖 依赖, 类_群发节拍& 节拍,
                    const std::map<窗口标识, std::string>& 状态表);
    ~GroupSendWindow() override;

    // Broadcasts the current plans to the checked chat windows when sending is on.
    void 执行群发();
    // The progress line while a pass runs ("第 k/n 个窗口"); empty clears it.
    void 置进度(const std::string& 文本);
    // Shows the status of the last delivery beside the target's entries.
    void 置投递状态(窗口标识 句柄, const std::string& 文本);
    // The status an entry shows; empty before its first delivery.
    static std::string 投递状态(const QListWidgetItem& 项);

    // Controls under their form names; they belong to the window.
    QLabel* 标签8;
    QListWidget* 选择列表框1;
    QLabel* 标签3;
    QPlainTextEdit* 编辑框2;
    QPushButton* 超级按钮_带上期号;
    QPushButton* 超级按钮_只在开奖后;
    QPushButton* 超级按钮_保存;
    QLabel* 标签_进度;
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
    // The closing text as broadcast: the placeholder of an untouched window counts as none.
    std::string 结束语() const;
    std::string 编辑中结束语() const;
    void 新项(QListWidgetItem& 项);
    void 勾选已变(QListWidgetItem& 项);
    void 问下去();

    群发依赖 依赖_;
    类_群发节拍& 节拍_;
    const std::map<窗口标识, std::string>& 状态表_;
    std::unique_ptr<类_Qt勾选列表框> 列表框_;
    std::string 已存结束语_;
    std::vector<记住的目标> 记住的目标_;
    bool 加入中_ = false;
    bool 询问中_ = false;
    bool 可关闭_ = false;
    QPixmap 背景_;
    QPoint 拖动起点_;
};

// The window's coming and going: the main window's 群发分享 button shows it or loads it, and
// every refresh of the plan display asks it to broadcast, at the pace 类_群发节拍 sets.
class 类_群发分享 {
public:
    explicit 类_群发分享(群发依赖 依赖);
    ~类_群发分享();
    类_群发分享(const 类_群发分享&) = delete;
    类_群发分享& operator=(const 类_群发分享&) = delete;

    // Makes an existing window visible, else loads a new one (not modal). Under Wayland the first
    // opening of the run also says which windows the list cannot reach.
    void 打开();
    // A refresh of the plan display. Nothing is sent when the window does not exist or sending
    // is off.
    void 执行群发();
    GroupSendWindow* 窗口() const { return 窗口_; }
    类_群发节拍& 节拍() { return 节拍_; }

private:
    void 立即群发();

    群发依赖 依赖_;
    类_群发节拍 节拍_;
    std::map<窗口标识, std::string> 状态表_;
    QPointer<GroupSendWindow> 窗口_;
    bool 已告知Wayland_ = false;
};

} // namespace k3
