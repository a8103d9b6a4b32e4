// Feeding draws to the plans and rendering each plan's history.
#include "engine/plan_engine.h"

#include "engine/digest.h"

#include "text/numbers.h"
#include "text/utf8.h"
#include <cstring>
#include <optional>

namespace k3 {

using namespace std::literals;

void 类_计划引擎::选择计划员(std::string 名) {
    计划员种子_ = 计划员种子(名);
    计划员_ = std::move(名);
}

bool 类_计划引擎::添加计划(std::string_view 玩法名, std::string_view 计划名, int 期数) {
    const 玩法解析结果 解析 = 模式表_.解析玩法名(玩法名);
    if (!解析.找到) {
        return false;
    }
    auto 预测器 = 创建预测器(解析.参数, std::string(计划名));
    if (!预测器) {
        return false;
    }
    计划记录 计划;
    计划.计划名 = 预测器->取计划名();
    计划.显示方式 = 预测器->取显示方式();
    计划.期数 = 预测器->取期数();
    计划.计划种子 = 计划种子(计划.计划名);
    计划.预测器 = std::move(预测器);
    计划表_.push_back(std::move(计划));
    置计划期数(期数, 计划名, false);
    return true;
}

void 类_计划引擎::置计划期数(int 期数, std::string_view 计划名, bool 全部) {
    if (全部) {
        for (auto& 计划 : 计划表_) {
            计划.期数 = 期数;
        }
        return;
    }
    if (const int i = 查找计划(计划名); i > 0) {
        计划表_[static_cast<std::size_t>(i - 1)].期数 = 期数;
    }
}

void 类_计划引擎::清空周期() {
    for (auto& 计划 : 计划表_) {
        计划.周期表.clear();
        计划.战绩.清空();
    }
}

int 类_计划引擎::查找计划(std::string_view 计划名) const {
    for (std::size_t i = 0; i < 计划表_.size(); ++i) {
        if (计划表_[i].计划名 == 计划名) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

bool 类_计划引擎::拆开奖号(std::string_view 开奖号, 开奖号列表& 号码) {
    // The splitting rule at ",": a comma is never part of a longer character, and an empty part
    // after a final comma does not count. The text is a few bytes: a plain walk is quicker than
    // a library search per part; three one-character numbers need no walk at all.
    if (开奖号.size() == 5 && 开奖号[1] == ',' && 开奖号[3] == ',' && 开奖号[0] != ',' &&
        开奖号[2] != ',' && 开奖号[4] != ',') {
        号码 = {开奖号.substr(0, 1), 开奖号.substr(2, 1), 开奖号.substr(4, 1)};
        return true;
    }
    std::size_t 个数 = 0;
    std::size_t 起点 = 0;
    for (std::size_t i = 0; i <= 开奖号.size(); ++i) {
        if (i < 开奖号.size() && 开奖号[i] != ',') {
            continue;
        }
        if (i == 开奖号.size() && 起点 == i) {
            break;
        }
        if (个数 == 3) {
            return false;
        }
        号码[个数++] = 开奖号.substr(起点, i - 起点);
        起点 = i + 1;
    }
    return 个数 == 3;
}

std::string 类_计划引擎::日内序号(std::string_view 期号, int 偏移) const {
    return std::string(日内日号(末两位值(期号), 偏移).视图());
}

const std::string* 类_计划引擎::保存开奖号(std::string_view 开奖号) {
    const auto 一到六 = [](char c) { return c >= '1' && c <= '6'; };
    if (开奖号.size() == 5 && 开奖号[1] == ',' && 开奖号[3] == ',' && 一到六(开奖号[0]) &&
        一到六(开奖号[2]) && 一到六(开奖号[4])) {
        const auto 位 = static_cast<std::size_t>((开奖号[0] - '1') * 36 + (开奖号[2] - '1') * 6 +
                                                 (开奖号[4] - '1'));
        if (常见开奖号_[位] == nullptr) {
            常见开奖号_[位] = &*开奖号文本_.emplace(开奖号).first;
        }
        return 常见开奖号_[位];
    }
    std::string 文本(开奖号);
    if (const auto 已有 = 开奖号文本_.find(文本); 已有 != 开奖号文本_.end()) {
        return &*已有;
    }
    return &*开奖号文本_.insert(std::move(文本)).first;
}

// The record is built in place from its fields: cycles are opened for nearly every draw.
void 类_计划引擎::开启周期(计划记录& 计划, 期号跨度& 跨度, std::uint32_t 基数) const {
    计划.周期表.emplace_back(
        计划.预测器->下期预测(基数 + static_cast<std::uint32_t>(计划.计划种子)), 跨度.末两位,
        计划.期数);
    计划.结束日 = 跨度.结束日(计划.期数);
}

void 类_计划引擎::录入开奖(std::string_view 期号, std::string_view 开奖号, std::int32_t 序号) {
    开奖号列表 号码列表;
    if (!拆开奖号(开奖号, 号码列表) || 序号 == 0) {
        return;
    }
    const 开奖号码 号码(号码列表);
    // Every cycle this draw opens starts at the same day number, and plans share their period
    // count, so the day numbers are worked out once per draw rather than once per plan.
    期号跨度 跨度(期号);
    const std::int32_t d = 跨度.日;
    const std::uint32_t 基数 = static_cast<std::uint32_t>(计划员种子_) +
                               static_cast<std::uint32_t>(d) + static_cast<std::uint32_t>(序号);
    // A plan's first cycle starts at this draw itself, as if the issue before it had opened it;
    // after a recomputation every plan opens one at the first draw.
    std::optional<期号跨度> 首周期跨度;
    const std::string* 核对号 = nullptr; // kept on the first cycle the draw closes
    for (auto& 计划 : 计划表_) {
        if (计划.周期表.empty()) {
            if (!首周期跨度) {
                首周期跨度.emplace(整数到文本(到长整数(期号) - 1));
            }
            开启周期(计划, *首周期跨度, 基数);
        }
        周期记录& c = 计划.周期表.back();
        c.已核对 = true;
        c.核对末两位 = 跨度.末两位;
        const bool 中 = 计划.预测器->验证(号码, c.预测值);
        // One test where `||` would make two: whether a draw hits is as good as a coin toss to
        // the processor, and each wrong guess costs more than the rest of this step.
        const bool 关闭 = 中 | (d == 计划.结束日);
        c.状态 = static_cast<std::uint8_t>(关闭 + 中);
        if (!关闭) {
            continue;
        }
        if (核对号 == nullptr) {
            核对号 = 保存开奖号(开奖号);
        }
        c.核对号文本 = 核对号;
        计划.战绩.记入(中);
        if (!中 && 连挂清空_) {
            const std::size_t n = 计划.周期表.size();
            int 挂数 = 0;
            for (std::size_t i = n >= 3 ? n - 3 : 0; i < n; ++i) {
                挂数 += 计划.周期表[i].状态 == 1;
            }
            if (挂数 >= 2) {
                计划.周期表.clear();
            }
        }
        开启周期(计划, 跨度, 基数);
    }
}

const 类_计划战绩& 类_计划引擎::取计划战绩(std::string_view 计划名) const {
    static const 类_计划战绩 无;
    const int i = 查找计划(计划名);
    return i == 0 ? 无 : 计划表_[static_cast<std::size_t>(i - 1)].战绩;
}

namespace {

char* 写入(char* 目标, std::string_view 文本) {
    std::memcpy(目标, 文本.data(), 文本.size());
    return 目标 + 文本.size();
}

} // namespace

std::string 类_计划引擎::取计划文本(std::string_view 计划名) const {
    const int i = 查找计划(计划名);
    if (i == 0) {
        return {};
    }
    const 计划记录& 计划 = 计划表_[static_cast<std::size_t>(i - 1)];
    // With long histories this text runs to many thousands of lines, and the texts are rendered
    // after every recomputation: what every line of a plan shares is put together once, and the
    // lines are written into room made for the longest they could be rather than appended piece
    // by piece, each append a check and a library call.
    const std::string_view 名尾 = 计划.显示方式 == 2 ? " "sv : "【"sv;
    std::string 名;
    名.reserve(4 + 计划员_.size() + 计划.计划名.size() + 名尾.size());
    名.append("期 "sv).append(计划员_).append(计划.计划名).append(名尾);
    // Three day numbers of up to 15 bytes and the fixed pieces of a line, "-", "】 ", "<",
    // "期-" and ">→中\r\n", take less than this beside the name, prediction and drawn numbers.
    constexpr std::size_t 一行另有 = 64;
    std::size_t 最长 = 0;
    for (const 周期记录& c : 计划.周期表) {
        最长 += 一行另有 + 名.size() + c.预测().size() + c.核对号().size();
    }
    std::string 文本(最长, '\0');
    char* p = 文本.data();
    for (const 周期记录& c : 计划.周期表) {
        p = 写日号(p, c.开启末两位, 1);
        if (计划.期数 != 1) {
            *p++ = '-';
            p = 写日号(p, c.开启末两位, c.期数);
        }
        p = 写入(p, 名);
        if (计划.显示方式 != 2) {
            p = 写入(p, c.预测());
            p = 写入(p, "】 "sv);
        }
        if (c.状态 == 2 || (c.状态 == 1 && 计划.期数 == 1)) {
            *p++ = '<';
            p = 写日号(p, c.核对末两位, 0);
            p = 写入(p, "期-"sv);
            p = 写入(p, c.核对号());
            p = 写入(p, c.状态 == 2 ? ">→中\r\n"sv : ">→无\r\n"sv);
        } else {
            p = 写入(p, c.状态 == 1 ? "挂\r\n"sv : "等开\r\n"sv);
        }
    }
    文本.resize(static_cast<std::size_t>(p - 文本.data()));
    if (计划.显示方式 == 2 && !计划.周期表.empty()) {
        文本 += "\r\n\r\n ";
        文本 += 计划.周期表.back().预测();
        文本 += "\r\n";
    }
    return 文本;
}

} // namespace k3
