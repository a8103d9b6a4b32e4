// The start-up sequence: the connection phase under the splash, then the initial fetch. Each
// step that asks the service goes on when its answer comes back; the window stays responsive.
#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/program_end.h"
#include "program/remembered_choice.h"
#include "records/records.h"
#include "service/draw_source.h"

namespace k3 {

class 类_启动界面;
class 类_启动窗口;
class 类_服务线程;
class 类_消息框;
class 类_配置文件;
class 类_计划引擎;
class 类_刷新周期;
class 类_按钮矩阵;

class 类_程序流程 {
public:
    using 完成处理 = std::function<void(bool 继续)>;
    // The version check of start-up (检查更新): false when start-up is not to go on.
    using 更新检查 = std::function<bool(const std::string& 公布版本, const std::string& 更新地址)>;

    // What the sequence works with; every part outlives it.
    struct 部件 {
        类_服务线程& 服务线程;
        类_消息框& 消息框;
        类_配置文件& 配置文件;
        类_计划引擎& 计划引擎;
        类_刷新周期& 刷新周期;
        类_按钮矩阵& 计划员矩阵;
        类_按钮矩阵& 公式矩阵;
        类_启动窗口& 启动窗口;
        // Read as the sequence goes: the initialisers set the edition after the flow is made, and
        // the main window the path of "配置.ini".
        const 版本信息& 版本;
        const std::string& 配置路径;
        const 类_结束请求& 结束;
        更新检查 检查更新;
    };

    explicit 类_程序流程(部件 所用) : 部件_(std::move(所用)) {}

    void 绑定窗口(类_启动界面* 窗口) { 窗口_ = 窗口; }

    // Sends the connection request now, before the window is made, so that its answer is on the
    // way while the fonts load and the window is built; 启动 then goes on from that answer rather
    // than asking again.
    void 预先连接();

    // Connects (primary, then fallback address), checks the version and lays out the planner and
    // formula buttons; then `完成`(false) when the program is to end. Once the program has been
    // asked to end, `完成` is not called. The plan box is joined to the plan board at start-up
    // (接上钩子).
    void 启动(std::string_view 玩法列表, QPushButton* 计划员模板, QPushButton* 公式模板,
              完成处理 完成);
    // Loads the plans, fetches the newest draw and the last 50 draws and computes every plan;
    // `完成` as for 启动.
    void 首次刷新(完成处理 完成);

    // Keeps the planner and the plays that are on for the next start (the buttons laid out by
    // 启动 restore them); nothing before they were laid out, so a start that failed early leaves
    // the last choice alone.
    void 保存选择();

private:
    struct 连接应答 {
        bool 成功 = false;
        std::string 错误;
        初始化数据 数据;
    };

    // The connection on the service thread (primary, then fallback address); `交付` gets its
    // answer on the GUI thread.
    void 请求连接(std::function<void(连接应答)> 交付);
    // The rest of 启动 once the connection has answered.
    void 连接之后(连接应答 应答, const std::string& 玩法列表, QPointer<QPushButton> 计划员模板,
                  QPointer<QPushButton> 公式模板, const 完成处理& 完成);
    选择设置位置 选择位置() const;
    // Where the initial fetch stands: the window shown, and the draws' answer.
    struct 首次进度 {
        bool 已显示 = false;
        std::optional<bool> 有历史;
        完成处理 完成;
    };
    // The end of 首次刷新 once both are in.
    void 首次收尾(首次进度& 进度);
    void 布置计划员按钮(QPushButton* 模板);
    void 布置公式按钮(std::string_view 玩法列表, QPushButton* 模板);

    部件 部件_;
    类_启动界面* 窗口_ = nullptr; // unbound by the window when it goes
    bool 选择已恢复_ = false;
    初始化数据 初始化_; // what the service said when it was connected
    bool 已预先连接_ = false;
    std::optional<连接应答> 预先应答_;       // the early answer, until 启动 takes it
    std::function<void(连接应答)> 等待应答_; // 启动 waiting for the early answer
    QObject 守_;                             // answers are delivered while it lives
};

} // namespace k3
