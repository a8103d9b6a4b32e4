// The chat windows open on the desktop, mirrored in a check list box, and delivery to the checked
// ones.
#pragma once

#include "broadcast/chat_classes.h"
#include "broadcast/check_list.h"
#include "broadcast/desktop_access.h"

#include <deque>
#include <map>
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
    // Delivers the text to the window of every checked entry, top to bottom. A call made while
    // a delivery is under way (its waits let events through) is delivered right after it.
    void 发送到选中窗口(const std::string& 文本);
    // Takes in new chat windows, drops the closed ones and brings the list box up to date.
    void 刷新窗口列表();
    void 清理失效窗口(std::vector<窗口标识>& 句柄表, 类_勾选列表框* 列表框);
    void 同步列表框(const std::vector<窗口标识>& 句柄表);
    void 加入列表项(const std::string& 标题, 窗口标识 句柄);

    // Every accepted chat window still open, in the order the enumeration first met them.
    const std::vector<窗口标识>& 目标句柄表() const { return 群发目标句柄表_; }

private:
    void 发送一次(const std::string& 文本);
    bool 仍是窗口(窗口标识 句柄);
    std::string 当前标题(窗口标识 句柄);

    桌面接口 桌面_;
    std::vector<std::string> 类名表_ = 默认聊天窗口类名表();
    类_勾选列表框* 列表框_ = nullptr;
    std::vector<窗口标识> 群发目标句柄表_;
    // What the enumeration of the refresh under way saw, so that a window it met needs no
    // second question to the desktop in the same refresh.
    std::map<窗口标识, std::string> 本次所见_;
    bool 正在发送_ = false;
    std::deque<std::string> 待发送_;
};

} // namespace k3
