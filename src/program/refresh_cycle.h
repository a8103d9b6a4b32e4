// The draw refresh cycle: the initial fetch, the countdown tick and its polls, the history and
// the recomputation of plans. Service calls go to the service thread; their answers come back as
// events, so the window never waits for them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "program/draw_clock.h"
#include "program/plan_board.h"
#include "program/service_executor.h"
#include "records/records.h"

namespace k3 {

class 类_主窗口显示;

class 类_刷新周期 {
public:
    // `服务时区偏移秒`: the zone of the service's draw times (the draw source's).
    类_刷新周期(类_服务执行器& 服务, 类_时钟& 时钟, 类_消息框& 消息框, 类_计划引擎& 引擎,
                std::int64_t 服务时区偏移秒);
    类_刷新周期(const 类_刷新周期&) = delete;
    类_刷新周期& operator=(const 类_刷新周期&) = delete;

    // The window it writes to; unbound (nullptr) when the window goes.
    void 绑定显示(类_主窗口显示* 显示) { 显示_ = 显示; }

    // Every draw the cycle takes in, for the archive: each table fetched (at start, after a gap)
    // and each draw accepted alone, handed over before the plans are fed with them.
    using 取得处理 = std::function<void(const std::vector<开奖记录>&)>;
    void 置取得处理(取得处理 处理) { 取得_ = std::move(处理); }

    // The service part of the initial fetch: the first poll, then the last 50 draws, shown and
    // computed. `完成`(true) when the history arrived; on failure after the messages, false.
    void 首次取数(std::function<void(bool)> 完成);
    // The handler of the 100 ms countdown timer; works on every third tick.
    void 节拍();
    // Every plan's cycles rebuilt over the whole history with the window's period count, the
    // plan box refreshed once and the count saved.
    void 重算计划();

    类_计划板& 计划板() { return 计划板_; }
    const 开奖历史& 历史() const { return 历史_; }
    const 开奖状态& 当前开奖状态() const { return 当前开奖状态_; }
    const 类_开奖时钟& 开奖时钟() const { return 开奖时钟_; }
    // Polls in a row that got no answer; from two on the draw area says so. After a draw that
    // fails the check it says that the service's answers are invalid, until a valid one comes.
    int 连续失败次数() const { return 连续失败_; }
    // What the draw area says of the connection now: empty while the service answers well.
    const std::string& 连接状态() const { return 连接状态_; }
    // What the draw-time label says now: the countdown, "正在开奖……" once it has run out, and
    // "开奖延迟 · 已等 N 分钟" once the draw is more than five minutes late.
    std::string 开奖时间文本() const;

private:
    void 轮询();
    void 轮询结束(轮询应答 应答);
    // A draw after a gap: the table again, as at start-up, in place of the history.
    void 补取历史(开奖状态 新);
    void 收到新开奖(const 开奖状态& 新);
    // What a poll brought: no answer, an unchanged newest issue, a valid draw or an invalid one.
    enum class 应答类型 { 无, 未变, 有效, 无效 };
    void 记录应答(应答类型 类型);
    void 置连接状态(std::string 文本);
    void 交出取得(const std::vector<开奖记录>& 开奖);
    void 显示当前开奖();
    void 显示历史();

    类_服务执行器& 服务_;
    类_时钟& 时钟_;
    类_消息框& 消息框_;
    类_计划引擎& 引擎_;
    类_主窗口显示* 显示_ = nullptr;
    取得处理 取得_;
    std::shared_ptr<const int> 守_ = std::make_shared<const int>(0); // answers come while it lives
    类_开奖时钟 开奖时钟_;
    开奖历史 历史_;
    类_计划板 计划板_;
    开奖状态 当前开奖状态_;
    int 倒计时计数_ = 0;
    int 连续失败_ = 0;
    bool 应答无效_ = false; // the last draw the service sent failed the draw check
    std::int64_t 最后更新秒_ = 0;
    std::string 连接状态_;
};

} // namespace k3
