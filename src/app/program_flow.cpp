// The start-up sequence and the initial fetch.
#include "app/program_flow.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/service_thread.h"
#include "app/splash.h"
#include "app/start_up_view.h"
#include "engine/plan_engine.h"
#include "engine/plan_loader.h"
#include "platform/browser.h"
#include "platform/ini.h"
#include "platform/message_box.h"
#include "program/refresh_cycle.h"
#include "program/remembered_choice.h"
#include "text/numbers.h"
#include "widgets/button_matrix.h"

namespace k3 {

namespace {

std::vector<std::string> 按钮标题(const 类_按钮矩阵& 矩阵) {
    std::vector<std::string> 标题;
    for (const auto& 行 : 矩阵.取所有按钮()) {
        for (const auto& b : 行) {
            if (b) {
                标题.push_back(b->text().toStdString());
            }
        }
    }
    return 标题;
}

} // namespace

void 类_程序流程::请求连接(std::function<void(连接应答)> 交付) {
    const std::int32_t 应用编号 = 到整数(部件_.版本.软件编号);
    部件_.服务线程.执行(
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
        std::move(交付));
}

void 类_程序流程::预先连接() {
    已预先连接_ = true;
    请求连接([this](连接应答 应答) {
        if (等待应答_) {
            std::exchange(等待应答_, nullptr)(std::move(应答));
        } else {
            预先应答_ = std::move(应答);
        }
    });
    // Behind it, on the service thread, what start-up asks for next: its answers are in by the time
    // the buttons are laid out and the window's parts drawn. (The start-up table is of 50 draws;
    // a count that differed would only be asked for again.)
    部件_.服务线程.执行(
        &守_,
        [](类_开奖数据源& 服务) {
            服务.预取启动数据(50);
            return true;
        },
        [](bool) {});
}

void 类_程序流程::启动(std::string_view 玩法列表, QPushButton* 计划员模板, QPushButton* 公式模板,
                       完成处理 完成) {
    部件_.启动窗口.显示("正在连接服务器……");
    auto 接着 = [this, 玩法列表 = std::string(玩法列表), 计划员模板 = QPointer(计划员模板),
                 公式模板 = QPointer(公式模板), 完成 = std::move(完成)](连接应答 应答) {
        连接之后(std::move(应答), 玩法列表, 计划员模板, 公式模板, 完成);
    };
    if (!已预先连接_) {
        请求连接(std::move(接着));
        return;
    }
    if (!预先应答_) {
        等待应答_ = std::move(接着);
        return;
    }
    // The early answer is in already: the rest goes on in a turn of its own, as it would when
    // the answer came.
    QTimer::singleShot(0, &守_, [接着 = std::move(接着), 应答 = std::move(*预先应答_)]() mutable {
        接着(std::move(应答));
    });
    预先应答_.reset();
}

void 类_程序流程::连接之后(连接应答 应答, const std::string& 玩法列表,
                           QPointer<QPushButton> 计划员模板, QPointer<QPushButton> 公式模板,
                           const 完成处理& 完成) {
    if (!应答.成功) {
        部件_.启动窗口.关闭();
        部件_.消息框.提示(应答.错误);
        完成(false);
        return;
    }
    初始化_ = std::move(应答.数据);
    if (!部件_.检查更新(初始化_.version, 初始化_.proupurl)) {
        部件_.启动窗口.关闭();
        if (!部件_.结束.已请求结束()) {
            完成(false);
        }
        return;
    }
    if (!计划员模板 || !公式模板) {
        return; // the window has gone
    }
    布置计划员按钮(计划员模板);
    布置公式按钮(玩法列表, 公式模板);
    选择已恢复_ = true;
    部件_.启动窗口.关闭();
    完成(true);
}

void 类_程序流程::布置计划员按钮(QPushButton* 模板) {
    auto& 矩阵 = 部件_.计划员矩阵;
    矩阵.初始化(部件_.版本.计划员列表, " ", "\r\n", 1);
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
    // The planner of the last run when it is still offered, else the first.
    const std::string 上次 = 读计划员(部件_.配置文件, 选择位置(), 按钮标题(矩阵));
    QPushButton* 选中 = nullptr;
    if (!上次.empty()) {
        选中 = 矩阵.取按钮_文本(上次);
    } else if (矩阵.取列数() > 0) {
        矩阵.取按钮_索引(1, 1, 选中);
    }
    if (选中) {
        选中->setChecked(true);
        部件_.计划引擎.选择计划员(选中->text().toStdString());
    }
}

void 类_程序流程::布置公式按钮(std::string_view 玩法列表, QPushButton* 模板) {
    auto& 矩阵 = 部件_.公式矩阵;
    矩阵.初始化(玩法列表, " ", "\r\n", 1);
    矩阵.复制矩阵(
        模板,
        {.起始顶边 = 4, .起始左边 = 10, .行间距 = 1, .列间距 = 20, .隐藏空白 = 1, .标记文本 = {}});
    int 底边 = 0;
    矩阵.取右下角(&底边);
    QWidget* 画板 = 模板->parentWidget();
    画板->resize(画板->width(), 底边 + 8);
    // The plays of the last run are on again; the plans fill in with the initial fetch.
    const auto 上次 = 读已选玩法(部件_.配置文件, 选择位置(), 按钮标题(矩阵));
    for (const std::string& 玩法 : 上次) {
        if (QPushButton* b = 矩阵.取按钮_文本(玩法)) {
            b->setChecked(true);
        }
    }
    部件_.刷新周期.计划板().置已选玩法(上次);
}

选择设置位置 类_程序流程::选择位置() const {
    return {部件_.配置路径, 部件_.版本.软件名称};
}

void 类_程序流程::保存选择() {
    if (!选择已恢复_) {
        return;
    }
    写选择(部件_.配置文件, 选择位置(), 部件_.计划引擎.计划员(), 部件_.刷新周期.计划板().已选玩法());
}

void 类_程序流程::首次刷新(完成处理 完成) {
    载入计划(部件_.版本.默认计划, 部件_.版本.玩法列表, 部件_.计划引擎,
             [this](const std::string& 消息) { 部件_.消息框.提示(消息); });
    部件_.启动窗口.显示("正在获取数据……");
    // The draws are asked for at once: their answers come back while the window's parts are
    // drawn ahead, and the window shows filled when it appears.
    auto 进度 = std::make_shared<首次进度>();
    进度->完成 = std::move(完成);
    部件_.刷新周期.首次取数([this, 进度](bool 有历史) {
        进度->有历史 = 有历史;
        // The draws are what the window waits for: once they are in, what is left of drawing
        // ahead would only hold the window back, and the first paint draws it anyway.
        if (!进度->已显示 && 窗口_) {
            窗口_->停止预先绘制();
        }
        首次收尾(*进度);
    });
    auto 显示 = [this, 进度] {
        if (窗口_) {
            窗口_->显示窗口();
            // The advert page comes on a thread of its own and fills the box whenever it arrives.
            窗口_->载入广告(初始化_.advert1);
        }
        进度->已显示 = true;
        首次收尾(*进度);
    };
    if (!窗口_) {
        显示();
        return;
    }
    窗口_->预先绘制(std::move(显示));
}

void 类_程序流程::首次收尾(首次进度& 进度) {
    if (!进度.已显示 || !进度.有历史) {
        return;
    }
    部件_.启动窗口.关闭();
    if (窗口_) {
        窗口_->置于前台();
    }
    if (!*进度.有历史) {
        部件_.消息框.提示("获取网络开奖数据失败！");
    }
    std::exchange(进度.完成, nullptr)(*进度.有历史);
}

} // namespace k3
