// A desktop in memory for the broadcast's logic tests: windows, focus, clipboard, keys and timers
// on a clock of its own, with every step that reaches the desktop written to a log.
#pragma once

#include "broadcast/check_list.h"
#include "broadcast/desktop_access.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace k3::测试 {

// Simulates windows, keyboard, clipboard and waiting in one object, so that steps from all four
// land in one log in the order they were made. The foreground handle links them: a granted request
// sets it, closing that window clears it, and key chords are credited to it. Waits return without
// sleeping but run a hook, where a test can change the desktop midway. The list box is separate
// and holds plain rows with a tick.
struct 假窗口 {
    窗口标识 句柄 = 0;
    std::string 标题;
    std::string 类名;
    bool 存在 = true;
};

class 类_假桌面 : public 类_桌面窗口, public 类_键盘, public 类_剪贴板, public 类_计时器 {
public:
    std::vector<假窗口> 窗口表;
    窗口标识 前台 = 0;
    bool 拒绝前台 = false;             // the system refuses every request for the foreground
    bool 粘贴会被取走 = true;          // whether a pasted text is fetched, 5 ms after Ctrl+V
    std::optional<std::string> 剪贴板; // the clipboard's text; nothing when it holds none
    bool 本程序所有 = false;           // the clipboard holds what the program put there
    int 剪贴板忙 = 0;                  // this many more puts find the clipboard held open
    int 取走延迟毫秒 = 5;              // from Ctrl+V to the fetch
    std::vector<std::string> 记录;     // every step, in order
    std::map<窗口标识, std::vector<std::string>>
        收到按键;                    // chords by the window that had the keyboard
    std::function<void(int)> 等待时; // runs as every wait is set, with its length
    long long 现在毫秒 = 0;          // the timers' clock

    桌面接口 接口() { return {*this, *this, *this, *this}; }

    // Fires the timers in the order they fall due, the clock following, until none is left or
    // the clock would pass `至多毫秒` from now.
    void 运行(long long 至多毫秒 = 1'000'000) {
        const long long 期限 = 现在毫秒 + 至多毫秒;
        while (!计时表_.empty()) {
            const auto 下 = std::ranges::min_element(
                计时表_, {}, [](const 计时& 项) { return std::pair(项.到期, 项.号); });
            if (下->到期 > 期限) {
                break;
            }
            现在毫秒 = std::max(现在毫秒, 下->到期);
            auto 动作 = std::move(下->动作);
            计时表_.erase(下);
            动作();
        }
        if (至多毫秒 < 1'000'000) {
            现在毫秒 = 期限;
        }
    }
    std::size_t 待发计时数() const { return 计时表_.size(); }

    // A closed window counts as not found. The pointer goes into the window table, so adding a
    // window may invalidate it.
    假窗口* 找(窗口标识 句柄) {
        for (假窗口& 窗口 : 窗口表) {
            if (窗口.句柄 == 句柄 && 窗口.存在) {
                return &窗口;
            }
        }
        return nullptr;
    }
    // The entry stays in the table, only marked as gone, and 0 then means that no window is in
    // front.
    void 关闭(窗口标识 句柄) {
        if (假窗口* 窗口 = 找(句柄)) {
            窗口->存在 = false;
        }
        if (前台 == 句柄) {
            前台 = 0;
        }
    }

    std::vector<顶层窗口> 枚举顶层窗口() override {
        std::vector<顶层窗口> 结果;
        for (const 假窗口& 窗口 : 窗口表) {
            if (窗口.存在) {
                结果.push_back({窗口.句柄, 窗口.标题, 窗口.类名});
            }
        }
        return 结果;
    }
    std::string 取标题(窗口标识 句柄) override {
        const 假窗口* 窗口 = 找(句柄);
        return 窗口 ? 窗口->标题 : std::string();
    }
    bool 是窗口(窗口标识 句柄) override { return 找(句柄) != nullptr; }
    void 置顶(窗口标识 句柄) override { 记录.push_back("置顶 " + std::to_string(句柄)); }
    void 置前台(窗口标识 句柄) override {
        // Logged before the outcome is known, so a refused request shows in the log while the
        // foreground stays as it was.
        记录.push_back("置前台 " + std::to_string(句柄));
        if (!拒绝前台 && 找(句柄)) {
            前台 = 句柄;
        }
    }
    bool 是前台窗口(窗口标识 句柄) override { return 句柄 != 0 && 前台 == 句柄; }
    void 显示窗口(窗口标识 句柄, bool 显示) override {
        记录.push_back((显示 ? "显示 " : "隐藏 ") + std::to_string(句柄));
    }

    void 按键组合(std::span<const std::uint8_t> 键) override {
        std::string 文本 = "按键";
        char 码[8];
        for (std::uint8_t 键码 : 键) {
            std::snprintf(码, sizeof 码, " %02X", 键码);
            文本 += 码;
        }
        记录.push_back(文本);
        收到按键[前台].push_back(文本);
        if (文本 == "按键 11 56" && 取走后_ && 粘贴会被取走) {
            内部安排(取走延迟毫秒, std::exchange(取走后_, nullptr));
        }
    }

    std::optional<std::string> 取文本() override { return 剪贴板; }
    void 置文本(const std::string& 文本) override {
        记录.push_back("置剪贴板 " + 文本);
        剪贴板 = 文本;
        本程序所有 = true;
        取走后_ = nullptr;
    }
    std::optional<剪贴板内容> 取全部() override {
        记录.push_back("取剪贴板");
        剪贴板内容 内容;
        if (剪贴板) {
            内容.格式.emplace_back("text/plain", *剪贴板);
        }
        return 内容;
    }
    bool 置全部(const 剪贴板内容& 内容) override {
        剪贴板.reset();
        for (const auto& [格式, 字节] : 内容.格式) {
            if (格式 == "text/plain") {
                剪贴板 = 字节;
            }
        }
        记录.push_back("置剪贴板 " + 剪贴板.value_or("(空)"));
        本程序所有 = true;
        取走后_ = nullptr;
        return true;
    }
    bool 置待取文本(const std::string& 文本, std::function<void()> 取走后) override {
        if (剪贴板忙 > 0) {
            --剪贴板忙;
            记录.push_back("剪贴板忙");
            return false;
        }
        记录.push_back("置待取剪贴板 " + 文本);
        剪贴板 = 文本;
        本程序所有 = true;
        取走后_ = std::move(取走后);
        return true;
    }
    bool 归本程序() override { return 本程序所有; }
    // Another program copies a text.
    void 别人复制(const std::string& 文本) {
        剪贴板 = 文本;
        本程序所有 = false;
        取走后_ = nullptr;
    }

    编号 安排(int 毫秒, std::function<void()> 动作) override {
        if (毫秒 > 0) {
            记录.push_back("等待 " + std::to_string(毫秒));
            if (等待时) {
                等待时(毫秒);
            }
        }
        return 内部安排(毫秒, std::move(动作));
    }
    void 取消(编号 号) override {
        std::erase_if(计时表_, [号](const 计时& 项) { return 项.号 == 号; });
    }

private:
    struct 计时 {
        long long 到期 = 0;
        编号 号 = 0;
        std::function<void()> 动作;
    };
    编号 内部安排(int 毫秒, std::function<void()> 动作) {
        const 编号 号 = 下个号_++;
        计时表_.push_back({现在毫秒 + std::max(毫秒, 0), 号, std::move(动作)});
        return 号;
    }

    std::vector<计时> 计时表_;
    编号 下个号_ = 1;
    std::function<void()> 取走后_;
};

struct 假列表项 {
    std::string 文本;
    窗口标识 值 = 0;
    bool 勾选 = false;
};

class 类_假列表框 : public 类_勾选列表框 {
public:
    std::vector<假列表项> 项;

    int 项数() const override { return static_cast<int>(项.size()); }
    std::string 项文本(int 位置) const override { return 项.at(位置).文本; }
    窗口标识 项值(int 位置) const override { return 项.at(位置).值; }
    bool 已勾选(int 位置) const override { return 项.at(位置).勾选; }
    void 加入项(const std::string& 文本, 窗口标识 值) override { 项.push_back({文本, 值, false}); }
    // Later rows move up by one, so a loop that deletes by position must allow for it. The
    // position must exist, as erase does not check it.
    void 删除项(int 位置) override { 项.erase(项.begin() + 位置); }

    // Ticks every row with this handle; an unknown handle changes nothing.
    void 勾选(窗口标识 值) {
        for (假列表项& 一项 : 项) {
            if (一项.值 == 值) {
                一项.勾选 = true;
            }
        }
    }

    bool 有项(const std::string& 文本, 窗口标识 值) const {
        for (const 假列表项& 一项 : 项) {
            // Both must match, so a row with the right handle but an outdated title does not
            // count.
            if (一项.文本 == 文本 && 一项.值 == 值) {
                return true;
            }
        }
        return false;
    }
};

} // namespace k3::测试
