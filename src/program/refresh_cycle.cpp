// The draw refresh cycle: what the countdown tick and the initial fetch ask of the service, and
// what they do with the answers when these come back.
#include "program/refresh_cycle.h"

#include "platform/zone_offset.h"
#include "program/main_display.h"
#include "records/draw_check.h"
#include "text/numbers.h"

namespace k3 {

namespace {

constexpr int 历史数目 = 50;

struct 表应答 {
    bool 成功 = false;
    开奖表 表;
    std::string 错误;
};

auto 取表任务() {
    return [](类_开奖数据源& 数据源) {
        表应答 应答;
        数据源.限时(true);
        应答.成功 = 数据源.查询开奖(历史数目, 应答.表);
        数据源.限时(false);
        if (!应答.成功) {
            应答.错误 = 数据源.取错误();
        }
        return 应答;
    };
}

auto 轮询任务(std::string 已有期号) {
    return [已有期号 = std::move(已有期号)](类_开奖数据源& 数据源) {
        return 轮询新开奖(数据源, 已有期号);
    };
}

std::string 时分秒(std::int64_t 秒) {
    // The time of day on this machine's clock face, as the user reads it beside the draw.
    constexpr std::int64_t 一天 = 24 * 3600;
    const std::int64_t 当日秒 = ((秒 + 当前时区偏移秒()) % 一天 + 一天) % 一天;
    const auto 两位 = [](std::int64_t 值) {
        return std::string(值 < 10 ? "0" : "") + 整数到文本(值);
    };
    return 两位(当日秒 / 3600) + ":" + 两位(当日秒 / 60 % 60) + ":" + 两位(当日秒 % 60);
}

} // namespace

类_刷新周期::类_刷新周期(类_服务执行器& 服务, 类_时钟& 时钟, 类_消息框& 消息框, 类_计划引擎& 引擎,
                         std::int64_t 服务时区偏移秒)
    : 服务_(服务), 时钟_(时钟), 消息框_(消息框), 引擎_(引擎), 开奖时钟_(时钟, 服务时区偏移秒),
      计划板_(引擎, 历史_) {}

void 类_刷新周期::首次取数(std::function<void(bool)> 完成) {
    // The first poll: the clock holds no draw and no draw time yet, so it goes out at once.
    开奖时钟_.开始轮询();
    执行服务任务(服务_, 守_, 轮询任务({}), [this, 完成 = std::move(完成)](轮询应答 轮询) mutable {
        开奖时钟_.结束轮询();
        if (轮询.结果 == 轮询应答::取得 && 开奖时钟_.接受(轮询.状态)) {
            当前开奖状态_ = 轮询.状态;
        }
        应答无效_ = 轮询.结果 == 轮询应答::取得 && !开奖记录有效(轮询.状态.最新开奖);
        执行服务任务(服务_, 守_, 取表任务(), [this, 完成 = std::move(完成)](表应答 应答) {
            if (!应答.成功) {
                消息框_.提示("查询最近开奖数据失败！" + 应答.错误);
                完成(false);
                return;
            }
            历史_ = 开奖表到有效历史(应答.表, 历史数目);
            交出取得(历史_);
            最后更新秒_ = 时钟_.当前UTC秒();
            显示当前开奖();
            显示历史();
            重算计划();
            if (应答无效_) {
                记录应答(应答类型::无效);
            }
            完成(true);
        });
    });
}

void 类_刷新周期::节拍() {
    if (倒计时计数_ < 2) {
        ++倒计时计数_;
        return;
    }
    倒计时计数_ = 0;
    if (!显示_) {
        return;
    }
    const std::string 剩余 = 开奖时钟_.取剩余时间文本();
    if (!剩余.empty()) {
        显示_->置开奖时间(剩余);
        return;
    }
    显示_->置开奖时间(开奖时间文本());
    if (开奖时钟_.开始轮询()) {
        轮询();
    }
}

std::string 类_刷新周期::开奖时间文本() const {
    const std::string 剩余 = 开奖时钟_.取剩余时间文本();
    if (!剩余.empty()) {
        return 剩余;
    }
    // A service that keeps sending the previous draw leaves the draw due for good: past five
    // minutes the user is told that it is late and for how long, rather than "drawing now".
    constexpr std::int64_t 延迟门限秒 = 5 * 60;
    const std::int64_t 已等 = 时钟_.当前UTC秒() - 开奖时钟_.下期开奖秒();
    if (开奖时钟_.下期开奖秒() > 0 && 已等 > 延迟门限秒) {
        return "开奖延迟 · 已等 " + 整数到文本(已等 / 60) + " 分钟";
    }
    return "正在开奖……";
}

void 类_刷新周期::轮询() {
    执行服务任务(服务_, 守_, 轮询任务(开奖时钟_.状态().最新开奖.期号),
                 [this](轮询应答 应答) { 轮询结束(std::move(应答)); });
}

void 类_刷新周期::轮询结束(轮询应答 应答) {
    if (应答.结果 != 轮询应答::取得) {
        开奖时钟_.结束轮询();
        记录应答(应答.结果 == 轮询应答::失败 ? 应答类型::无 : 应答类型::未变);
        return;
    }
    const 开奖记录& 新 = 应答.状态.最新开奖;
    const 开奖记录& 旧 = 开奖时钟_.状态().最新开奖;
    if (!开奖记录有效(新)) {
        开奖时钟_.结束轮询();
        记录应答(应答类型::无效);
        return;
    }
    // The held draw again, or one before it (a service restarted at an older issue, a fallback
    // that lags): nothing new, nothing to show or tell.
    if (新.期号 == 旧.期号 || (!旧.期号.empty() && 期次较早(新, 旧))) {
        开奖时钟_.结束轮询();
        记录应答(应答类型::有效);
        return;
    }
    if (!开奖时钟_.紧接(应答.状态)) {
        补取历史(std::move(应答.状态));
        return;
    }
    开奖时钟_.结束轮询();
    记录应答(应答类型::有效);
    开奖时钟_.接受(应答.状态);
    收到新开奖(应答.状态);
}

void 类_刷新周期::补取历史(开奖状态 新) {
    // The poll stays in progress until the table is in: draws between are not taken one by one.
    执行服务任务(服务_, 守_, 取表任务(), [this, 新 = std::move(新)](表应答 应答) {
        开奖时钟_.结束轮询();
        if (!应答.成功) {
            // Not taken: the next poll finds the same draw and tries again.
            记录应答(应答类型::无);
            return;
        }
        记录应答(应答类型::有效);
        开奖时钟_.接受(新);
        当前开奖状态_ = 新;
        历史_ = 开奖表到有效历史(应答.表, 历史数目);
        交出取得(历史_);
        显示当前开奖();
        显示历史();
        重算计划();
        // The draw arrived, though by the table: it is told like one that came alone.
        计划板_.报告开奖(新.最新开奖);
    });
}

void 类_刷新周期::收到新开奖(const 开奖状态& 新) {
    当前开奖状态_ = 新;
    显示当前开奖();
    // The history holds the draw before the plan box refreshes, so that whatever follows that
    // refresh sees the same draws the plans were fed.
    历史_.insert(历史_.begin(), 新.最新开奖);
    交出取得({新.最新开奖});
    计划板_.新开奖(新.最新开奖);
    if (显示_) {
        显示_->加入历史行(新.最新开奖.期号, 新.最新开奖.开奖号);
    }
}

void 类_刷新周期::交出取得(const std::vector<开奖记录>& 开奖) {
    if (取得_) {
        取得_(开奖);
    }
}

void 类_刷新周期::记录应答(应答类型 类型) {
    if (类型 == 应答类型::无) {
        if (++连续失败_ >= 2) {
            置连接状态("连接中断 · 最后更新 " + 时分秒(最后更新秒_));
        }
        return;
    }
    连续失败_ = 0;
    // Once the service sent a draw that cannot be, only a valid draw clears the line: an unchanged
    // newest issue says nothing about the draws.
    if (类型 != 应答类型::未变) {
        应答无效_ = 类型 == 应答类型::无效;
    }
    if (!应答无效_) {
        最后更新秒_ = 时钟_.当前UTC秒();
    }
    置连接状态(应答无效_ ? "服务应答无效 · 最后更新 " + 时分秒(最后更新秒_) : std::string());
}

void 类_刷新周期::置连接状态(std::string 文本) {
    连接状态_ = std::move(文本);
    if (显示_) {
        显示_->置连接状态(连接状态_);
    }
}

void 类_刷新周期::重算计划() {
    const int 期数 = 显示_ ? 显示_->取公式期数() : 0;
    引擎_.清空周期();
    引擎_.置计划期数(期数, "", true);
    计划板_.重放历史();
    if (显示_) {
        显示_->保存公式期数(期数);
    }
}

void 类_刷新周期::显示当前开奖() {
    if (显示_) {
        显示_->置当前开奖("当前期号:" + 当前开奖状态_.最新开奖.期号, 当前开奖状态_.最新开奖.开奖号);
    }
}

void 类_刷新周期::显示历史() {
    if (!显示_) {
        return;
    }
    显示_->清空历史();
    for (auto 记录 = 历史_.rbegin(); 记录 != 历史_.rend(); ++记录) {
        显示_->加入历史行(记录->期号, 记录->开奖号);
    }
}

} // namespace k3
