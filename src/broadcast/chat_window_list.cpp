// Upkeep of the chat-window list and delivery to the checked entries.
#include "broadcast/chat_window_list.h"

#include "broadcast/chat_window.h"
#include "broadcast/exclusions.h"

#include <algorithm>

namespace k3 {

bool 句柄已在列表(const std::vector<窗口标识>& 句柄表, 窗口标识 句柄) {
    return std::ranges::find(句柄表, 句柄) != 句柄表.end();
}

类_聊天窗口列表::类_聊天窗口列表(桌面接口 桌面) : 桌面_(桌面) {}

void 类_聊天窗口列表::置类名表(std::vector<std::string> 类名表) {
    类名表_ = 类名表.empty() ? 默认聊天窗口类名表() : std::move(类名表);
}

void 类_聊天窗口列表::绑定列表框(类_勾选列表框* 列表框) {
    列表框_ = 列表框;
    刷新窗口列表();
}

void 类_聊天窗口列表::刷新窗口列表() {
    本次所见_.clear();
    // A window already in the list is not tested again, so renaming it does not drop it.
    for (顶层窗口& 窗口 : 桌面_.窗口.枚举顶层窗口()) {
        if (窗口.句柄 == 0) {
            continue;
        }
        if (是聊天窗口类名(窗口.类名, 类名表_) && 标题可用(窗口.标题) &&
            !句柄已在列表(群发目标句柄表_, 窗口.句柄)) {
            群发目标句柄表_.push_back(窗口.句柄);
        }
        本次所见_.emplace(窗口.句柄, std::move(窗口.标题));
    }
    清理失效窗口(群发目标句柄表_, 列表框_);
    同步列表框(群发目标句柄表_);
    本次所见_.clear();
}

bool 类_聊天窗口列表::仍是窗口(窗口标识 句柄) {
    return 本次所见_.contains(句柄) || 桌面_.窗口.是窗口(句柄);
}

std::string 类_聊天窗口列表::当前标题(窗口标识 句柄) {
    const auto 所见 = 本次所见_.find(句柄);
    return 所见 != 本次所见_.end() ? 所见->second : 桌面_.窗口.取标题(句柄);
}

void 类_聊天窗口列表::清理失效窗口(std::vector<窗口标识>& 句柄表, 类_勾选列表框* 列表框) {
    std::vector<窗口标识> 失效;
    std::erase_if(句柄表, [&](窗口标识 句柄) {
        if (仍是窗口(句柄)) {
            return false;
        }
        失效.push_back(句柄);
        return true;
    });
    if (列表框 == nullptr) {
        return;
    }
    for (int i = 列表框->项数() - 1; i >= 0; --i) {
        if (句柄已在列表(失效, 列表框->项值(i)) || 列表框->项文本(i).empty()) {
            列表框->删除项(i);
        }
    }
}

void 类_聊天窗口列表::同步列表框(const std::vector<窗口标识>& 句柄表) {
    if (列表框_ == nullptr) {
        return;
    }
    for (窗口标识 句柄 : 句柄表) {
        加入列表项(当前标题(句柄), 句柄);
    }
}

void 类_聊天窗口列表::加入列表项(const std::string& 标题, 窗口标识 句柄) {
    // An empty entry would only be removed again at the next refresh.
    if (列表框_ == nullptr || 标题.empty()) {
        return;
    }
    for (int i = 0; i < 列表框_->项数(); ++i) {
        if (列表框_->项文本(i) == 标题) {
            return;
        }
    }
    列表框_->加入项(标题, 句柄);
}

void 类_聊天窗口列表::发送到选中窗口(const std::string& 文本) {
    if (正在发送_) {
        待发送_.push_back(文本);
        return;
    }
    正在发送_ = true;
    发送一次(文本);
    while (!待发送_.empty()) {
        const std::string 下一个 = std::move(待发送_.front());
        待发送_.pop_front();
        发送一次(下一个);
    }
    正在发送_ = false;
}

void 类_聊天窗口列表::发送一次(const std::string& 文本) {
    if (列表框_ == nullptr) {
        return;
    }
    // The targets are taken before the first wait: the waits let the refresh timer run, and it
    // may change the list box under a walk by position.
    std::vector<窗口标识> 目标;
    const int 项数 = 列表框_->项数();
    for (int i = 0; i < 项数; ++i) {
        if (列表框_->已勾选(i)) {
            目标.push_back(列表框_->项值(i));
        }
    }
    类_聊天窗口 聊天窗口(桌面_);
    for (窗口标识 句柄 : 目标) {
        聊天窗口.置句柄(句柄);
        聊天窗口.发送文本(文本);
    }
}

} // namespace k3
