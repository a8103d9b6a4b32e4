// Delivery into one chat window: focus, then paste and send each segment, each step from a timer
// so that the program goes on serving its windows and the desktop between them.
#include "broadcast/chat_window.h"

#include "broadcast/chat_classes.h"
#include "text/split.h"

namespace k3 {
namespace {

// A clipboard another program holds open is tried again this often, for up to a second.
constexpr int 剪贴板重试毫秒 = 20;
constexpr int 剪贴板重试次数 = 50;

} // namespace

类_聊天窗口::类_聊天窗口(桌面接口 桌面) : 桌面_(桌面) {}

类_聊天窗口::~类_聊天窗口() {
    放弃();
}

窗口标识 类_聊天窗口::按标题查找(const std::string& 标题) {
    窗口句柄 = 查找QQ窗口(标题);
    return 窗口句柄;
}

void 类_聊天窗口::置句柄(窗口标识 句柄) {
    窗口句柄 = 句柄;
}

窗口标识 类_聊天窗口::查找QQ窗口(const std::string& 标题) {
    for (const 顶层窗口& 窗口 : 桌面_.窗口.枚举顶层窗口()) {
        if (窗口.类名 == QQ窗口类名 && 窗口.标题 == 标题) {
            return 窗口.句柄;
        }
    }
    return 0;
}

void 类_聊天窗口::发送文本(const std::string& 文本, 完成处理 完成, int 起始段, bool 先清空) {
    放弃();
    段表_ = 分割文本(文本, 消息分隔标记);
    下一段_ = static_cast<std::size_t>(起始段 > 0 ? 起始段 : 0);
    先清空_ = 先清空;
    输入框有残留_ = false;
    完成_ = 完成 ? std::move(完成) : [](const 投递终点&) {};
    if (窗口句柄 == 0 || !桌面_.窗口.是窗口(窗口句柄)) {
        结束(投递结果::窗口已关闭);
        return;
    }
    桌面_.窗口.置顶(窗口句柄);
    之后(100, &类_聊天窗口::聚焦);
}

void 类_聊天窗口::放弃() {
    if (!正在发送()) {
        return;
    }
    桌面_.计时器.取消(std::exchange(计时_, 0));
    ++*代_;
    等取走_ = false;
    完成_ = nullptr;
    // What was pasted and not sent would otherwise wait in the input box for the user's next
    // message; the chords go out at once, as nothing follows them.
    using namespace 虚拟键;
    if (输入框有残留_ && 桌面_.窗口.是前台窗口(窗口句柄)) {
        const std::uint8_t 全选[] = {控制, 字母A};
        const std::uint8_t 退格键码[] = {退格};
        桌面_.键盘.按键组合(全选);
        桌面_.键盘.按键组合(退格键码);
    }
    输入框有残留_ = false;
}

void 类_聊天窗口::之后(int 毫秒, void (类_聊天窗口::*步骤)()) {
    计时_ = 桌面_.计时器.安排(毫秒, [this, 步骤] {
        计时_ = 0;
        (this->*步骤)();
    });
}

void 类_聊天窗口::结束(投递结果 结果) {
    桌面_.计时器.取消(std::exchange(计时_, 0));
    ++*代_;
    等取走_ = false;
    const 投递终点 终点{结果, static_cast<int>(下一段_), 输入框有残留_};
    输入框有残留_ = false;
    if (完成处理 完成 = std::exchange(完成_, nullptr)) {
        完成(终点);
    }
}

// Every chord is checked against the foreground first: keys meant for the chosen chat window
// must never land in a window the user did not choose. A window that is gone holds no keyboard,
// so the one question covers both.
bool 类_聊天窗口::按键(std::initializer_list<std::uint8_t> 键) {
    if (!桌面_.窗口.是前台窗口(窗口句柄)) {
        结束(桌面_.窗口.是窗口(窗口句柄) ? 投递结果::焦点被占用 : 投递结果::窗口已关闭);
        return false;
    }
    桌面_.键盘.按键组合(std::span<const std::uint8_t>(键.begin(), 键.size()));
    return true;
}

void 类_聊天窗口::聚焦() {
    桌面_.窗口.置前台(窗口句柄);
    之后(400, &类_聊天窗口::开始各段);
}

void 类_聊天窗口::开始各段() {
    using namespace 虚拟键;
    if (!先清空_) {
        下一段();
    } else if (按键({控制, 字母A})) {
        之后(50, &类_聊天窗口::清空后);
    }
}

void 类_聊天窗口::清空后() {
    if (按键({虚拟键::退格})) {
        之后(50, &类_聊天窗口::下一段);
    }
}

void 类_聊天窗口::下一段() {
    if (下一段_ >= 段表_.size()) {
        结束(投递结果::已发送);
        return;
    }
    // A window that lost the keyboard gets not even the clipboard's change.
    if (!桌面_.窗口.是前台窗口(窗口句柄)) {
        结束(桌面_.窗口.是窗口(窗口句柄) ? 投递结果::焦点被占用 : 投递结果::窗口已关闭);
        return;
    }
    if (置剪贴板前) {
        置剪贴板前();
    }
    剪贴板重试_ = 0;
    放上剪贴板();
}

void 类_聊天窗口::放上剪贴板() {
    已取走_ = false;
    const int 代 = ++*代_;
    const bool 已放上 =
        桌面_.剪贴板.置待取文本(段表_[下一段_], [this, 代, 活着 = std::weak_ptr<int>(代_)] {
            const auto 仍在 = 活着.lock();
            if (!仍在 || *仍在 != 代) {
                return;
            }
            已取走_ = true;
            if (等取走_) {
                等取走_ = false;
                桌面_.计时器.取消(std::exchange(计时_, 0));
                发送键();
            }
        });
    if (已放上) {
        之后(10, &类_聊天窗口::粘贴);
    } else if (++剪贴板重试_ < 剪贴板重试次数) {
        之后(剪贴板重试毫秒, &类_聊天窗口::放上剪贴板);
    } else {
        结束(投递结果::未能粘贴);
    }
}

void 类_聊天窗口::粘贴() {
    using namespace 虚拟键;
    if (按键({控制, 字母V})) {
        之后(50, &类_聊天窗口::查看取走);
    }
}

// The send keys go only after the segment was fetched: replacing it earlier would make the
// paste read something else.
void 类_聊天窗口::查看取走() {
    if (已取走_) {
        发送键();
        return;
    }
    等取走_ = true;
    之后(剪贴板取走最长毫秒, &类_聊天窗口::未被取走);
}

// No send key for a segment nobody fetched: the window may yet paste, and what it would then
// send is whatever the clipboard holds by then.
void 类_聊天窗口::未被取走() {
    等取走_ = false;
    输入框有残留_ = true;
    结束(投递结果::未能粘贴);
}

void 类_聊天窗口::发送键() {
    using namespace 虚拟键;
    输入框有残留_ = true;
    if (按键({控制, 回车})) {
        之后(100, &类_聊天窗口::回车键);
    }
}

void 类_聊天窗口::回车键() {
    if (按键({虚拟键::回车})) {
        // Both send keys are out: the segment counts as sent, whatever follows.
        ++下一段_;
        之后(50, &类_聊天窗口::全选键);
    }
}

void 类_聊天窗口::全选键() {
    using namespace 虚拟键;
    if (按键({控制, 字母A})) {
        之后(50, &类_聊天窗口::退格键);
    }
}

void 类_聊天窗口::退格键() {
    if (按键({虚拟键::退格})) {
        输入框有残留_ = false;
        之后(50, &类_聊天窗口::下一段);
    }
}

void 类_聊天窗口::隐藏() {
    桌面_.窗口.显示窗口(窗口句柄, false);
}

void 类_聊天窗口::显示() {
    桌面_.窗口.显示窗口(窗口句柄, true);
}

} // namespace k3
