// One chat window that a text is typed into through the clipboard and the messenger's send keys,
// one step at a time from the event loop.
#pragma once

#include "broadcast/desktop_access.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace k3 {

// The marker that cuts a text into separate messages.
inline constexpr std::string_view 消息分隔标记 = "|*|";

// How long a pasted segment may stay unfetched before the delivery gives up on it.
inline constexpr int 剪贴板取走最长毫秒 = 1000;

// How one delivery into one window ended.
enum class 投递结果 {
    已发送,
    窗口已关闭,
    焦点被占用, // the window did not hold the keyboard when a key was due
    未能粘贴,   // the window did not fetch a pasted segment in time
};

// Where a delivery that did not finish stopped, so that another try can go on from there.
struct 投递终点 {
    投递结果 结果 = 投递结果::已发送;
    int 未发段 = 0;            // the first segment that did not go out
    bool 输入框有残留 = false; // a pasted segment may sit unsent in the window's input box
};

class 类_聊天窗口 {
public:
    using 完成处理 = std::function<void(const 投递终点& 终点)>;

    explicit 类_聊天窗口(桌面接口 桌面);
    // A delivery under way is abandoned (放弃).
    ~类_聊天窗口();
    类_聊天窗口(const 类_聊天窗口&) = delete;
    类_聊天窗口& operator=(const 类_聊天窗口&) = delete;

    // Finds the QQ window of that title and keeps it.
    窗口标识 按标题查找(const std::string& 标题);
    void 置句柄(窗口标识 句柄);
    // The first top-level window of class "TXGuiFoundation" with exactly this title; 0 if none.
    窗口标识 查找QQ窗口(const std::string& 标题);

    // Brings the window forward and sends each marker-separated segment of the text, from
    // `起始段` on, as a message of its own, each step after the wait the messengers need, from
    // timers. No key goes out once the window is gone or is not the one with the keyboard.
    // `完成` runs once, from the event loop, when the delivery ends. `先清空`: the input box is
    // wiped (Ctrl+A, Backspace) before the first paste, for a try after one that left a paste
    // unsent. Before each segment goes on the clipboard, `置剪贴板前` runs, if set.
    void 发送文本(const std::string& 文本, 完成处理 完成, int 起始段 = 0, bool 先清空 = false);
    bool 正在发送() const { return static_cast<bool>(完成_); }
    // Stops the delivery under way at once, without its 完成: a segment pasted and not yet sent
    // is wiped from the input box when the window still has the keyboard.
    void 放弃();

    void 隐藏();
    void 显示();

    std::function<void()> 置剪贴板前;
    窗口标识 窗口句柄 = 0;

private:
    void 之后(int 毫秒, void (类_聊天窗口::*步骤)());
    void 结束(投递结果 结果);
    bool 按键(std::initializer_list<std::uint8_t> 键);
    void 聚焦();
    void 开始各段();
    void 清空后();
    void 下一段();
    void 放上剪贴板();
    void 粘贴();
    void 查看取走();
    void 未被取走();
    void 发送键();
    void 回车键();
    void 全选键();
    void 退格键();

    桌面接口 桌面_;
    std::vector<std::string> 段表_;
    std::size_t 下一段_ = 0;
    bool 先清空_ = false;
    bool 已取走_ = false;
    bool 等取走_ = false;
    bool 输入框有残留_ = false;
    int 剪贴板重试_ = 0;
    完成处理 完成_;
    类_计时器::编号 计时_ = 0;
    // Lets a word from the clipboard that comes after this delivery ended find nothing.
    std::shared_ptr<int> 代_ = std::make_shared<int>(0);
};

} // namespace k3
