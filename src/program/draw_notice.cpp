// The texts of the draw notice and the tray tooltip, and the notice's switch.
#include "program/draw_notice.h"

namespace k3 {

namespace {

std::string_view 判定文本(开奖判定 判定) {
    switch (判定) {
    case 开奖判定::中:
        return "中";
    case 开奖判定::挂:
        return "挂";
    case 开奖判定::未中:
        break;
    }
    return "未中，等开";
}

} // namespace

std::string 开奖行文本(const 开奖记录& 记录) {
    const std::string 期 = 记录.期号前缀.empty() ? 记录.期号 : 记录.期号前缀 + "-" + 记录.期号;
    return "第" + 期 + "期 开奖 " + 记录.开奖号;
}

std::string 开奖通知文本(const 开奖记录& 记录, const std::vector<玩法判定>& 判定表) {
    std::string 文本 = 开奖行文本(记录) + "\n";
    for (const 玩法判定& 项 : 判定表) {
        文本 += 项.玩法 + "：" + std::string(判定文本(项.判定)) + "\n";
    }
    return 文本;
}

std::string 托盘提示文本(std::string_view 软件名称, const 开奖记录& 最新开奖,
                         std::string_view 剩余时间, std::string_view 等待文本,
                         std::string_view 连接状态) {
    std::string 文本(软件名称);
    if (最新开奖.期号.empty()) {
        return 文本;
    }
    文本 += "\n";
    文本 += 开奖行文本(最新开奖);
    文本 += "\n";
    if (剩余时间.empty()) {
        文本 += 等待文本;
    } else {
        文本 += "开奖剩余时间：";
        文本 += 剩余时间;
    }
    文本 += "\n";
    文本 += 连接状态.empty() ? std::string_view("连接正常") : 连接状态;
    return 文本;
}

bool 读开奖通知(类_配置文件& 配置, const 通知设置位置& 位置) {
    return 配置.读文本(位置.路径, 位置.节, 开奖通知键, "真") != "假";
}

void 类_开奖通知::新开奖(const 开奖记录& 记录, const std::vector<玩法判定>& 判定表) {
    if (!读开奖通知(配置_, 位置_) || !托盘_.可用()) {
        return;
    }
    最后通知_ = 开奖通知文本(记录, 判定表);
    托盘_.通知(软件名称_, 最后通知_);
}

void 类_开奖通知::更新提示(const 开奖记录& 最新开奖, std::string_view 剩余时间,
                           std::string_view 等待文本, std::string_view 连接状态) {
    托盘_.置提示(托盘提示文本(软件名称_, 最新开奖, 剩余时间, 等待文本, 连接状态));
}

} // namespace k3
