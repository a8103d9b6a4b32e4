// The start-up sequence and the initial fetch.
#include "app/program_flow.h"

#include <algorithm>

#include "app/context.h"
#include "app/main_window.h"
#include "app/refresh_cycle.h"
#include "app/splash.h"
#include "app/update_check.h"
#include "engine/plan_loader.h"
#include "platform/browser.h"
#include "text/numbers.h"

namespace k3 {

namespace {

// Carries the outcome from the service thread back to the window's side: 错误 is filled when 成功 is
// false, 数据 when it is true.
struct 连接应答 {
    bool 成功 = false;
    std::string 错误;
    初始化数据 数据;
};

} // namespace

void 类_程序流程::启动(std::string_view 玩法列表, QPushButton* 计划员模板, QPushButton* 公式模板,
                       完成处理 完成) {
    上下文_.启动窗口->显示("正在连接服务器……");
    const std::int32_t 应用编号 = 到整数(上下文_.版本.软件编号);
    上下文_.服务线程->执行(
        &守_,
        [应用编号](类_开奖数据源& 服务) {
            连接应答 应答;
            应答.成功 = 按地址连接(服务, 应用编号);
            if (应答.成功) {
                应答.数据 = 服务.取初始化数据();
            } else {
                应答.错误 = 服务.取错误();
            }
            return 应答;
        },
        [this, 玩法列表 = std::string(玩法列表), 计划员模板 = QPointer(计划员模板),
         公式模板 = QPointer(公式模板), 完成 = std::move(完成)](连接应答 应答) {
            auto& 上下文 = 上下文_;
            if (!应答.成功) {
                上下文.启动窗口->关闭();
                上下文.消息框().提示(应答.错误);
                完成(false);
                return;
            }
            上下文.初始化 = std::move(应答.数据);
            if (!检查更新(上下文, 上下文.初始化.version, 上下文.初始化.proupurl)) {
                上下文.启动窗口->关闭();
                if (!上下文.已请求结束()) {
                    完成(false);
                }
                return;
            }
            if (!计划员模板 || !公式模板) {
                return; // the window has gone
            }
            布置计划员按钮(计划员模板);
            布置公式按钮(玩法列表, 公式模板);
            上下文.启动窗口->关闭();
            完成(true);
        });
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

void 类_程序流程::首次刷新(完成处理 完成) {
    auto& 上下文 = 上下文_;
    // The plans must be in the engine before the fetch brings draws to judge.
    载入计划(上下文.版本.默认计划, 上下文.版本.玩法列表, *上下文.计划引擎,
             [&](const std::string& 消息) { 上下文.消息框().提示(消息); });
    上下文.启动窗口->显示("正在获取数据……");
    if (!窗口_) {
        显示并取数(std::move(完成));
        return;
    }
    窗口_->预先绘制([this, 完成 = std::move(完成)]() mutable { 显示并取数(std::move(完成)); });
}

void 类_程序流程::显示并取数(完成处理 完成) {
    auto& 上下文 = 上下文_;
    if (窗口_) {
        窗口_->show();
    }
    const std::string 广告 = 上下文.初始化.advert1;
    // Mutable because 完成 is moved out when it runs, so it may be called only once; the two paths
    // below each do so.
    auto 取数 = [this, 完成 = std::move(完成)]() mutable {
        上下文_.刷新周期->首次取数([this, 完成 = std::move(完成)](bool 有历史) {
            上下文_.启动窗口->关闭();
            if (窗口_) {
                窗口_->activateWindow();
                窗口_->raise();
            }
            if (!有历史) {
                上下文_.消息框().提示("获取网络开奖数据失败！");
            }
            完成(有历史);
        });
    };
    if (!是网页地址(广告)) {
        取数();
        return;
    }
    // The advert page comes first, as the box is filled before the draws are asked for.
    上下文.服务线程->执行(
        &守_, [广告](类_开奖数据源& 服务) { return 服务.取网页(广告); },
        [this, 取数 = std::move(取数)](网页 页面) mutable {
            if (窗口_) {
                窗口_->显示广告(页面);
            }
            // Runs whatever the page request returned, so the draws do not depend on the advert.
            取数();
        });
}

} // namespace k3
