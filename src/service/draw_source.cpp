// The draw-data operations every draw source shares: decoding the newest draw, the start-up
// call's two addresses and one poll for a new draw.
#include "service/draw_source.h"

#include "text/numbers.h"
#include "text/utf8.h"

namespace k3 {

bool 读最新开奖(const std::vector<std::string>& 字段, 开奖状态& 目标) {
    if (字段.size() != 8) {
        return false;
    }
    目标.最新开奖.期号前缀 = 字段[0];
    目标.最新开奖.期号 = 字段[1];
    目标.最新开奖.开奖时间 = 字段[2];
    目标.最新开奖.开奖号 = 字段[3];
    目标.最新开奖.序号 = 到整数(字段[4]);
    目标.下期开奖.期号前缀 = 字段[5];
    目标.下期开奖.期号 = 字段[6];
    目标.下期开奖.开奖时间 = 字段[7];
    return true;
}

bool 按地址连接(类_开奖数据源& 数据源, std::int32_t 应用编号) {
    return 数据源.连接(数据源.初始化地址(), 应用编号) ||
           数据源.连接(数据源.备用初始化地址(), 应用编号);
}

轮询应答 轮询新开奖(类_开奖数据源& 数据源, const std::string& 已有期号) {
    轮询应答 应答;
    数据源.限时(true);
    // A failed read gives the empty text, which matches only while no draw is held.
    if (末尾字符(数据源.取最新期号(), 3) == 已有期号) {
        应答.结果 = 已有期号.empty() ? 轮询应答::失败 : 轮询应答::期号未变;
    } else {
        应答.结果 = 数据源.取最新开奖(应答.状态) ? 轮询应答::取得 : 轮询应答::失败;
    }
    数据源.限时(false);
    return 应答;
}

} // namespace k3
