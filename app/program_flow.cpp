// The start-up sequence and the initial fetch.
#include "app/program_flow.h"

#include <algorithm>

#include "app/context.h"
#include "app/main_display.h"
#include "app/main_window.h"
#include "app/refresh_cycle.h"
#include "app/splash.h"
#include "app/update_check.h"
#include "engine/plan_loader.h"
#include "text/numbers.h"

namespace k3 {

namespace {

constexpr int 历史数目 = 50;

} // namespace

bool 类_程序流程::启动(std::string_view 玩法列表, QPushButton* 计划员模板, QPushButton* 公式模板,
                       QPlainTextEdit* 计划编辑框) {
    auto& 上下文 = 上下文_;
    上下文.启动窗口->显示("正在连接服务器……");
    if (上下文.已请求结束()) {
        return false;
    }
    auto& 服务 = *上下文.开奖服务;
    const std::int32_t 应用编号 = 到整数(上下文.版本.软件编号);
    const auto 等待 = [&] { 处理等待事件(); };
    const bool 已连接 = 服务.连接(服务.初始化地址(), 应用编号, 等待) ||
                        (!上下文.已请求结束() && 服务.连接(服务.备用初始化地址(), 应用编号, 等待));
    if (上下文.已请求结束()) {
        return false;
    }
    if (!已连接) {
        上下文.启动窗口->关闭();
        上下文.消息框().提示(服务.取错误());
        return false;
    }
    上下文.初始化 = 服务.取初始化数据();
    if (!检查更新(上下文, 上下文.初始化.version, 上下文.初始化.proupurl)) {
        上下文.启动窗口->关闭();
        return false;
    }
    布置计划员按钮(计划员模板);
    布置公式按钮(玩法列表, 公式模板);
    上下文.计划板->置显示目标(
        [计划编辑框 = QPointer<QPlainTextEdit>(计划编辑框)](const std::string& 文本) {
            if (!计划编辑框) {
                return;
            }
            计划编辑框->setPlainText(QString::fromStdString(文本));
            计划编辑框->moveCursor(QTextCursor::End);
        });
    上下文.启动窗口->关闭();
    return true;
}

void 类_程序流程::布置计划员按钮(QPushButton* 模板) {
    auto& 矩阵 = *上下文_.计划员矩阵;
    矩阵.初始化(上下文_.版本.计划员列表, " ", "\r\n", 1);
    constexpr int 起始左边 = 10, 列间距 = 20;
    // Every planner must be reachable: the buttons narrow so that the whole row fits its canvas.
    const int 名数 = std::max(矩阵.取列数(), 1);
    const int 可用宽 = 模板->parentWidget()->width() - 2 * 起始左边 - (名数 - 1) * 列间距;
    模板->resize(std::clamp(可用宽 / 名数, 1, 140), 模板->height());
    矩阵.复制矩阵(模板, {.起始顶边 = 20,
                         .起始左边 = 起始左边,
                         .行间距 = 1,
                         .列间距 = 列间距,
                         .隐藏空白 = 1,
                         .标记文本 = {}});
    QPushButton* 首个 = nullptr;
    if (矩阵.取列数() > 0 && 矩阵.取按钮_索引(1, 1, 首个) && 首个) {
        首个->setChecked(true);
        上下文_.计划引擎->选择计划员(首个->text().toStdString());
    }
}

void 类_程序流程::布置公式按钮(std::string_view 玩法列表, QPushButton* 模板) {
    auto& 矩阵 = *上下文_.公式矩阵;
    矩阵.初始化(玩法列表, " ", "\r\n", 1);
    矩阵.复制矩阵(
        模板,
        {.起始顶边 = 4, .起始左边 = 10, .行间距 = 1, .列间距 = 20, .隐藏空白 = 1, .标记文本 = {}});
    int 底边 = 0;
    矩阵.取右下角(&底边);
    QWidget* 画板 = 模板->parentWidget();
    画板->resize(画板->width(), 底边 + 8);
}

bool 类_程序流程::首次刷新() {
    auto& 上下文 = 上下文_;
    载入计划(上下文.版本.默认计划, 上下文.版本.玩法列表, *上下文.计划引擎,
             [&](const std::string& 消息) { 上下文.消息框().提示(消息); });
    上下文.启动窗口->显示("正在获取数据……");
    if (窗口_) {
        窗口_->show();
    }
    处理等待事件();
    if (窗口_) {
        窗口_->载入广告(上下文.初始化.advert1);
    }
    处理等待事件();
    if (上下文.已请求结束()) {
        return false;
    }
    上下文.开奖时钟->检查新开奖(上下文.当前开奖状态);
    取开奖历史(上下文, 历史数目, 上下文.历史);
    if (!上下文.历史.empty()) {
        显示当前开奖(上下文, 上下文.当前开奖状态);
        for (auto 记录 = 上下文.历史.rbegin(); 记录 != 上下文.历史.rend(); ++记录) {
            上下文.主窗口显示->加入历史行(记录->期号, 记录->开奖号);
        }
        重算计划(上下文);
    }
    上下文.启动窗口->关闭();
    if (窗口_) {
        窗口_->activateWindow();
        窗口_->raise();
    }
    if (上下文.历史.empty()) {
        上下文.消息框().提示("获取网络开奖数据失败！");
        return false;
    }
    return !上下文.已请求结束();
}

} // namespace k3
