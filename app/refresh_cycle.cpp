// The draw refresh cycle over the application context.
#include "app/refresh_cycle.h"

#include <QCoreApplication>

#include "app/context.h"
#include "app/main_display.h"
#include "text/numbers.h"

namespace k3 {

void 处理等待事件() {
    QCoreApplication::processEvents();
}

bool 取开奖历史(类_应用上下文& 上下文, int 数目, 开奖历史& 历史) {
    开奖表 表;
    if (!上下文.开奖服务->查询开奖(数目, 表)) {
        上下文.消息框().提示("查询最近开奖数据失败！" + 上下文.开奖服务->取错误());
        return false;
    }
    历史.assign(static_cast<std::size_t>(std::max(数目, 0)), 开奖记录{});
    const std::size_t 行数 = std::min(表.size(), 历史.size());
    for (std::size_t r = 0; r < 行数; ++r) {
        const auto& 行 = 表[r];
        const auto 列 = [&](std::size_t c) { return c < 行.size() ? 行[c] : std::string(); };
        开奖记录& 记录 = 历史[r];
        记录.期号前缀 = 列(0);
        记录.期号 = 列(1);
        记录.开奖时间 = 列(2);
        记录.开奖号 = 列(3);
        记录.序号 = 到整数(列(4));
    }
    return true;
}

void 重算计划(类_应用上下文& 上下文) {
    上下文.计划引擎->清空周期();
    const int 期数 = 上下文.主窗口显示->取公式期数();
    上下文.计划引擎->置计划期数(期数, "", true);
    for (auto 记录 = 上下文.历史.rbegin(); 记录 != 上下文.历史.rend(); ++记录) {
        上下文.计划板->输入开奖(*记录);
    }
    上下文.计划板->刷新显示();
    上下文.配置文件().写文本(上下文.主窗口配置路径, 上下文.版本.软件名称, "公式期数",
                             整数到文本(期数));
}

void 显示当前开奖(类_应用上下文& 上下文, const 开奖状态& 状态) {
    上下文.主窗口显示->置当前开奖("当前期号:" + 状态.最新开奖.期号, 状态.最新开奖.开奖号);
    处理等待事件();
}

void 倒计时节拍(类_应用上下文& 上下文) {
    if (上下文.倒计时计数 < 2) {
        ++上下文.倒计时计数;
        return;
    }
    上下文.倒计时计数 = 0;
    const std::string 剩余 = 上下文.开奖时钟->取剩余时间文本();
    if (!剩余.empty()) {
        上下文.主窗口显示->置开奖时间(剩余);
        return;
    }
    上下文.主窗口显示->置开奖时间("正在开奖……");
    处理等待事件();
    if (!上下文.开奖时钟->检查新开奖(上下文.轮询开奖状态)) {
        return;
    }
    上下文.当前开奖状态 = 上下文.轮询开奖状态;
    显示当前开奖(上下文, 上下文.当前开奖状态);
    处理等待事件();
    const 开奖记录 新开奖 = 上下文.轮询开奖状态.最新开奖;
    上下文.计划板->新开奖(新开奖);
    上下文.历史.insert(上下文.历史.begin(), 新开奖);
    上下文.主窗口显示->加入历史行(新开奖.期号, 新开奖.开奖号);
}

} // namespace k3
