// The notice of each new draw in the desktop's notification area, and the icon's tooltip: what
// they say, and whether the user wants them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"
#include "platform/tray.h"
#include "program/plan_board.h"
#include "records/records.h"

namespace k3 {

// "真" (the default) or "假": whether a new draw brings up a notice.
inline constexpr std::string_view 开奖通知键 = "开奖通知";

// "第<期号前缀>-<期号>期 开奖 a,b,c" (期号 alone when there is no prefix).
std::string 开奖行文本(const 开奖记录& 记录);

// The draw's line, then one line per play
// that is on, in their order: "<play>：中", "<play>：挂" or "<play>：未中，等开". Lines end in
// "\n", as the notice shows them.
std::string 开奖通知文本(const 开奖记录& 记录, const std::vector<玩法判定>& 判定表);

// The icon's tooltip: the program's name; once a draw is held, that draw's line, then the
// countdown ("开奖剩余时间：mm：ss"; once `剩余时间` is empty, `等待文本`, what the draw area says:
// "正在开奖……" or that the draw is late), then the connection: `连接状态` as the draw area shows
// it, or "连接正常" while that is empty.
std::string 托盘提示文本(std::string_view 软件名称, const 开奖记录& 最新开奖,
                         std::string_view 剩余时间, std::string_view 等待文本,
                         std::string_view 连接状态);

// Where the switch lives: the main window's settings file and the program's section.
// Both live in the application context; the path is set when the main window is created, after
// the notice is made.
struct 通知设置位置 {
    const std::string& 路径;
    const std::string& 节;
};

// False only when 开奖通知键 holds "假": a missing or unreadable file leaves notices on.
bool 读开奖通知(类_配置文件& 配置, const 通知设置位置& 位置);

// Hands each new draw to the notification area, when the user wants it and the desktop has one.
class 类_开奖通知 {
public:
    类_开奖通知(类_托盘& 托盘, 类_配置文件& 配置, 通知设置位置 位置, std::string 软件名称)
        : 托盘_(托盘), 配置_(配置), 位置_(位置), 软件名称_(std::move(软件名称)) {}

    // The switch is read at each draw, so that a change to the file counts from the next draw.
    void 新开奖(const 开奖记录& 记录, const std::vector<玩法判定>& 判定表);
    // The tooltip, kept by the icon while there is no area.
    void 更新提示(const 开奖记录& 最新开奖, std::string_view 剩余时间, std::string_view 等待文本,
                  std::string_view 连接状态);

    // The text of the last notice shown; empty while none was.
    const std::string& 最后通知() const { return 最后通知_; }

private:
    类_托盘& 托盘_;
    类_配置文件& 配置_;
    通知设置位置 位置_;
    std::string 软件名称_;
    std::string 最后通知_;
};

} // namespace k3
