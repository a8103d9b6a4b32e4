// Feeding draws to the plans and rendering each plan's history.
#include "engine/plan_engine.h"

#include "engine/digest.h"

#include "text/numbers.h"
#include "text/utf8.h"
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
    // The splitting rule at ",", into texts kept from draw to draw: a comma is never part of a
    // longer character, and an empty part after a final comma does not count.
    号码.resize(3);
    std::size_t 个数 = 0;
    std::size_t 起点 = 0;
    while (起点 < 开奖号.size()) {
        std::size_t 终点 = 开奖号.find(',', 起点);
        if (终点 == std::string_view::npos) {
            终点 = 开奖号.size();
        }
        if (个数 == 3) {
            return false;
        }
        号码[个数++].assign(开奖号.substr(起点, 终点 - 起点));
        起点 = 终点 + 1;
    }
    return 个数 == 3;
}

std::int64_t 类_计划引擎::末两位值(std::string_view 期号) {
    // The last two characters, not bytes: a character may take several bytes.
    return 到整数(末尾字符(期号, 2));
}

日号文本 类_计划引擎::日内日号(std::int64_t 末两位值, int 偏移) const {
    std::int64_t x = 末两位值 + 偏移;
    if (x > 每日期数_) {
        // Repeated subtraction, done in one step so that a huge offset cannot spin.
        x = (x - 1) % 每日期数_ + 1;
    }
    if (x >= 0 && x < 1000) {
        const char 三位[3] = {static_cast<char>('0' + x / 100),
                              static_cast<char>('0' + x / 10 % 10),
                              static_cast<char>('0' + x % 10)};
        return 日号文本(std::string_view(三位, 3));
    }
    const std::string 十进制 = 整数到文本(x);
    return 日号文本(x < 10 ? "00" + 十进制 : 十进制);
}

std::string 类_计划引擎::日内序号(std::string_view 期号, int 偏移) const {
    return std::string(日内日号(末两位值(期号), 偏移).视图());
}

// The record is built in place from its fields: `emplace_back()` without them would zero it
// before constructing its texts, and cycles are opened for nearly every draw.
void 类_计划引擎::开启周期(计划记录& 计划, 期号跨度& 跨度, std::uint32_t 基数) const {
    计划.周期表.emplace_back(
        跨度.起始期, 跨度.结束期(计划.期数),
        计划.预测器->取下期预测(基数 + static_cast<std::uint32_t>(计划.计划种子)));
    计划.结束日 = 跨度.结束日();
}

void 类_计划引擎::录入开奖(std::string_view 期号, std::string_view 开奖号, std::int32_t 序号) {
    if (!拆开奖号(开奖号, 号码_) || 序号 == 0) {
        return;
    }
    const 开奖号列表& 号码 = 号码_;
    // Every cycle this draw opens starts at the same day number, and plans share their period
    // count, so the day numbers are worked out once per draw rather than once per plan.
    期号跨度 跨度{*this, 期号};
    const 日号文本& 日号 = 跨度.日号;
    const int d = 到整数(日号);
    const std::uint32_t 基数 = static_cast<std::uint32_t>(计划员种子_) +
                               static_cast<std::uint32_t>(d) + static_cast<std::uint32_t>(序号);
    // A plan's first cycle starts at this draw itself, as if the issue before it had opened it;
    // after a recomputation every plan opens one at the first draw.
    std::string 前一期号;
    std::optional<期号跨度> 首周期跨度;
    for (auto& 计划 : 计划表_) {
        if (计划.周期表.empty()) {
            if (!首周期跨度) {
                前一期号 = 整数到文本(到长整数(期号) - 1);
                首周期跨度.emplace(*this, 前一期号);
            }
            开启周期(计划, *首周期跨度, 基数);
        }
        周期记录& c = 计划.周期表.back();
        c.核对期 = 日号;
        c.状态 = 计划.预测器->验证预测(号码, c.预测) ? 2 : 1;
        if (c.状态 == 2) {
            c.核对号.assign(开奖号);
            计划.战绩.记入(true);
            开启周期(计划, 跨度, 基数);
            continue;
        }
        if (d == 计划.结束日) {
            c.核对号.assign(开奖号);
            计划.战绩.记入(false);
            if (连挂清空_) {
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
            continue;
        }
        c.状态 = 0;
    }
}

const 类_计划战绩& 类_计划引擎::取计划战绩(std::string_view 计划名) const {
    static const 类_计划战绩 无;
    const int i = 查找计划(计划名);
    return i == 0 ? 无 : 计划表_[static_cast<std::size_t>(i - 1)].战绩;
}

std::string 类_计划引擎::取计划文本(std::string_view 计划名) const {
    const int i = 查找计划(计划名);
    if (i == 0) {
        return {};
    }
    const 计划记录& 计划 = 计划表_[static_cast<std::size_t>(i - 1)];
    // Appended piece by piece: with long histories this text runs to many thousands of lines,
    // and the texts are rendered after every recomputation, so what every line of a plan shares
    // is put together once.
    const std::string 名 = 计划员_ + 计划.计划名 + (计划.显示方式 == 2 ? " " : "【");
    std::string 文本;
    文本.reserve(计划.周期表.size() * (名.size() + 64));
    for (const 周期记录& c : 计划.周期表) {
        文本 += c.起始期;
        if (计划.期数 != 1) {
            文本 += '-';
            文本 += c.结束期;
        }
        文本 += "期 "sv;
        文本 += 名;
        if (计划.显示方式 != 2) {
            文本 += c.预测;
            文本 += "】 "sv;
        }
        if (c.状态 == 2 || (c.状态 == 1 && 计划.期数 == 1)) {
            文本 += '<';
            文本 += c.核对期;
            文本 += "期-"sv;
            文本 += c.核对号;
            文本 += c.状态 == 2 ? ">→中\r\n"sv : ">→无\r\n"sv;
        } else {
            文本 += c.状态 == 1 ? "挂\r\n"sv : "等开\r\n"sv;
        }
    }
    if (计划.显示方式 == 2 && !计划.周期表.empty()) {
        文本 += "\r\n\r\n ";
        文本 += 计划.周期表.back().预测;
        文本 += "\r\n";
    }
    return 文本;
}

} // namespace k3
