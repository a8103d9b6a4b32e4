// Upkeep of the chat-window list and delivery to the checked entries.
#include "broadcast/chat_window_list.h"

#include "broadcast/chat_window.h"
#include "broadcast/exclusions.h"

#include <algorithm>

namespace k3 {

bool 句柄已在列表(const std::vector<窗口标识>& 句柄表, 窗口标识 句柄) {
    return std::ranges::find(句柄表, 句柄) != 句柄表.end();
}

namespace {

// The user's clipboard goes back through one held open by another program: tried this often,
// for up to a second.
constexpr int 交还重试毫秒 = 20;
constexpr int 交还重试次数 = 50;

} // namespace

类_聊天窗口列表::类_聊天窗口列表(桌面接口 桌面) : 桌面_(桌面), 聊天窗口_(桌面) {
    聊天窗口_.置剪贴板前 = [this] { 留下用户剪贴板(); };
}

类_聊天窗口列表::~类_聊天窗口列表() {
    停止发送();
    桌面_.计时器.取消(交还_);
}

std::string 类_聊天窗口列表::类名(窗口标识 句柄) const {
    const auto 项 = 类名表缓存_.find(句柄);
    return 项 != 类名表缓存_.end() ? 项->second : std::string();
}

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
            类名表缓存_[窗口.句柄] = 窗口.类名;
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
        类名表缓存_.erase(句柄);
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
    if (列表框_ == nullptr) {
        return;
    }
    const int 项数 = 列表框_->项数();
    for (int i = 0; i < 项数; ++i) {
        if (!列表框_->已勾选(i)) {
            continue;
        }
        const 窗口标识 句柄 = 列表框_->项值(i);
        const auto 等待中 = std::ranges::find(待发送_, 句柄, &投递任务::句柄);
        if (等待中 != 待发送_.end()) {
            // The older text never goes out; a paste the last try left in the box is still
            // wiped first.
            *等待中 = {句柄, 文本, 0, 等待中->先清空, false};
        } else {
            待发送_.push_back({句柄, 文本});
            ++本轮总数_;
        }
    }
    if (!当前_ && 接续_ == 0 && !待发送_.empty()) {
        接续_ = 桌面_.计时器.安排(0, [this] { 下一个(); });
    }
}

void 类_聊天窗口列表::下一个() {
    接续_ = 0;
    if (待发送_.empty()) {
        当前_.reset();
        本轮序号_ = 本轮总数_ = 0;
        交还剪贴板();
        if (观察_.结束) {
            观察_.结束();
        }
        return;
    }
    当前_ = std::move(待发送_.front());
    待发送_.pop_front();
    ++本轮序号_;
    if (观察_.进度) {
        观察_.进度(本轮序号_, 本轮总数_);
    }
    聊天窗口_.置句柄(当前_->句柄);
    聊天窗口_.发送文本(
        当前_->文本, [this](const 投递终点& 终点) { 一个完成(终点); }, 当前_->起始段,
        当前_->先清空);
}

void 类_聊天窗口列表::一个完成(const 投递终点& 终点) {
    const 投递任务& 任务 = *当前_;
    const bool 有新文本 = std::ranges::find(待发送_, 任务.句柄, &投递任务::句柄) != 待发送_.end();
    const bool 可再试 = 终点.结果 == 投递结果::焦点被占用 || 终点.结果 == 投递结果::未能粘贴;
    if (可再试 && 有新文本) {
        // The newer text waiting for this window is its next try.
        std::ranges::find(待发送_, 任务.句柄, &投递任务::句柄)->先清空 |= 终点.输入框有残留;
    } else if (可再试 && !任务.已重试) {
        // Once more when the others are served, from the segment that did not go out.
        待发送_.push_back({任务.句柄, 任务.文本, 终点.未发段, 终点.输入框有残留, true});
        ++本轮总数_;
    } else if (观察_.结果) {
        观察_.结果(任务.句柄, 终点.结果);
    }
    接续_ = 桌面_.计时器.安排(0, [this] { 下一个(); });
}

void 类_聊天窗口列表::停止发送() {
    待发送_.clear();
    聊天窗口_.放弃();
    桌面_.计时器.取消(std::exchange(接续_, 0));
    if (当前_) {
        当前_.reset();
        本轮序号_ = 本轮总数_ = 0;
        交还剪贴板();
    }
}

// Runs before each segment goes on the clipboard. While the clipboard holds what this program
// put there, the content kept is still the user's; once another program has copied something,
// that is the user's now.
void 类_聊天窗口列表::留下用户剪贴板() {
    桌面_.计时器.取消(std::exchange(交还_, 0));
    交还重试_ = 0;
    if (用户剪贴板_ && 桌面_.剪贴板.归本程序()) {
        return;
    }
    if (std::optional<剪贴板内容> 内容 = 桌面_.剪贴板.取全部()) {
        用户剪贴板_ = std::move(内容);
    }
}

void 类_聊天窗口列表::交还剪贴板() {
    交还_ = 0;
    if (!用户剪贴板_) {
        return;
    }
    // Something the user copied after the last paste stays.
    if (!桌面_.剪贴板.归本程序() || 桌面_.剪贴板.置全部(*用户剪贴板_) ||
        ++交还重试_ >= 交还重试次数) {
        用户剪贴板_.reset();
        交还重试_ = 0;
        return;
    }
    交还_ = 桌面_.计时器.安排(交还重试毫秒, [this] { 交还剪贴板(); });
}

} // namespace k3
