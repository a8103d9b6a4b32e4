// The chat windows open on the desktop, mirrored in a check list box, and delivery to the checked
// ones.
#pragma once

#include "broadcast/chat_classes.h"
#include "broadcast/chat_window.h"
#include "broadcast/check_list.h"
#include "broadcast/desktop_access.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace k3 {

// True when the handle is in the list.
bool 句柄已在列表(const std::vector<窗口标识>& 句柄表, 窗口标识 句柄);

class 类_聊天窗口列表 {
public:
    explicit 类_聊天窗口列表(桌面接口 桌面);

    // The window classes taken in from the next refresh on (an empty list: the defaults).
    // Windows already taken in stay, as a window whose title changed does.
    void 置类名表(std::vector<std::string> 类名表);
    const std::vector<std::string>& 类名表() const { return 类名表_; }

    // Binds the list box (nullptr unbinds it) and fills it at once.
    void 绑定列表框(类_勾选列表框* 列表框);
    // Delivers the text to the window of every checked entry, top to bottom, one window after
    // the other, from the event loop; the call itself returns at once. A window still waiting
    // for an earlier text gets this one instead, in its place; the window being typed into
    // finishes its message and gets this one after the others. A window that lost the keyboard
    // on the way is tried once more at the end. The clipboard's whole content before the first
    // paste is put back once no window is left to serve.
    void 发送到选中窗口(const std::string& 文本);
    // What a delivery pass tells as it goes: the window being served (1-based) of all the pass
    // has had so far, the end of each window's delivery, and the end of the pass.
    struct 群发观察 {
        std::function<void(int 第几个, int 共几个)> 进度;
        std::function<void(窗口标识 句柄, 投递结果 结果)> 结果;
        std::function<void()> 结束;
    };
    void 置观察(群发观察 观察) { 观察_ = std::move(观察); }
    bool 正在发送() const { return 当前_.has_value() || !待发送_.empty(); }
    // Drops what is waiting and stops the window being typed into cleanly (no half message),
    // then gives the clipboard back: the program is ending.
    void 停止发送();
    // Takes in new chat windows, drops the closed ones and brings the list box up to date.
    void 刷新窗口列表();
    void 清理失效窗口(std::vector<窗口标识>& 句柄表, 类_勾选列表框* 列表框);
    void 同步列表框(const std::vector<窗口标识>& 句柄表);
    void 加入列表项(const std::string& 标题, 窗口标识 句柄);

    // Every accepted chat window still open, in the order the enumeration first met them.
    const std::vector<窗口标识>& 目标句柄表() const { return 群发目标句柄表_; }
    // The class of an accepted window, as the enumeration met it; empty when not known.
    std::string 类名(窗口标识 句柄) const;

    ~类_聊天窗口列表();
    类_聊天窗口列表(const 类_聊天窗口列表&) = delete;
    类_聊天窗口列表& operator=(const 类_聊天窗口列表&) = delete;

private:
    struct 投递任务 {
        窗口标识 句柄 = 0;
        std::string 文本;
        int 起始段 = 0;
        bool 先清空 = false;
        bool 已重试 = false;
    };
    void 下一个();
    void 一个完成(const 投递终点& 终点);
    void 留下用户剪贴板();
    void 交还剪贴板();
    bool 仍是窗口(窗口标识 句柄);
    std::string 当前标题(窗口标识 句柄);

    桌面接口 桌面_;
    std::vector<std::string> 类名表_ = 默认聊天窗口类名表();
    类_勾选列表框* 列表框_ = nullptr;
    std::vector<窗口标识> 群发目标句柄表_;
    // What the enumeration of the refresh under way saw, so that a window it met needs no
    // second question to the desktop in the same refresh.
    std::map<窗口标识, std::string> 本次所见_;
    std::map<窗口标识, std::string> 类名表缓存_;
    类_聊天窗口 聊天窗口_;
    群发观察 观察_;
    std::deque<投递任务> 待发送_;
    std::optional<投递任务> 当前_;
    int 本轮序号_ = 0, 本轮总数_ = 0;
    // The user's clipboard as it was before the pass's first paste, or before the user's last
    // copy during the pass.
    std::optional<剪贴板内容> 用户剪贴板_;
    类_计时器::编号 接续_ = 0, 交还_ = 0;
    int 交还重试_ = 0;
};

} // namespace k3
