// The trend and omission tables.
#include "program/trend_table.h"

namespace k3 {

std::vector<走势开奖> 计入的开奖(const std::vector<走势开奖>& 开奖, long long 最近) {
    std::vector<走势开奖> 计入;
    计入.reserve(开奖.size());
    for (const 走势开奖& 一期 : 开奖) {
        if (读开奖三码(一期.开奖号)) {
            计入.push_back(一期);
        }
    }
    // Invalid draws are already gone, so they use up none of the count. With 8 valid draws and 最近
    // 5 the oldest 3 are erased; 0 leaves none, and a negative or larger count keeps all.
    if (最近 >= 0 && static_cast<unsigned long long>(最近) < 计入.size()) {
        计入.erase(计入.begin(), 计入.end() - 最近);
    }
    return 计入;
}

void 写走势表头(类_表格文本& 表) {
    表.加行({"期号", "开奖号", "和值", "大小", "单双", "形态", "跨度", "号码1", "号码2", "号码3",
             "号码4", "号码5", "号码6"});
}

// Gives "=2" for a number drawn twice and "5" for one missed five draws running. In CSV the
// leading "=" makes 加格 quote the cell and add an apostrophe.
std::string 号码格(const 走势行& 行, int 号码) {
    const auto i = static_cast<std::size_t>(号码 - 1);
    if (行.次数[i] <= 0) {
        return std::to_string(行.遗漏[i]);
    }
    // A number that came in the draw shows how many times, marked so it reads apart from a gap.
    std::string 格 = "=";
    格.append(std::to_string(行.次数[i]));
    return 格;
}

void 写走势行(类_表格文本& 表, const 走势开奖& 开奖, const 走势行& 行) {
    std::string 期号;
    期号.reserve(开奖.期号前缀.size() + 1 + 开奖.期号.size());
    期号.append(开奖.期号前缀).append("-").append(开奖.期号);
    表.加格(期号);
    表.加格(开奖.开奖号);
    表.加格(行.和值);
    表.加格(行.大() ? "大" : "小");
    表.加格(行.单() ? "单" : "双");
    表.加格(形态名(行.形));
    表.加格(行.跨度);
    for (int 号码 = 1; 号码 <= 6; ++号码) {
        表.加格(号码格(行, 号码));
    }
    表.结束行();
}

std::string 走势表(const std::vector<走势开奖>& 计入, 表格格式 格式) {
    类_表格文本 表(格式);
    写走势表头(表);
    类_走势 走势;
    for (const 走势开奖& 一期 : 计入) {
        // Each row shows the omission counts as they stood after its own draw, so it must be
        // written within this pass; counting starts at the first draw given.
        if (const auto 行 = 走势.录入(一期.开奖号)) {
            写走势行(表, 一期, *行);
        }
    }
    return std::move(表).取文本();
}

std::string 遗漏表(const std::vector<走势开奖>& 计入, 表格格式 格式) {
    类_走势 走势;
    // The returned row is not needed here; only the running totals are read, once every draw is
    // in.
    for (const 走势开奖& 一期 : 计入) {
        走势.录入(一期.开奖号);
    }
    类_表格文本 表(格式);
    表.加行({"项目", "出现次数", "当前遗漏", "平均遗漏", "最大遗漏", "最大连出"});
    for (int 项 = 0; 项 < 遗漏项数; ++项) {
        const 遗漏数据 数 = 走势.遗漏(项);
        表.加格(遗漏项名(项));
        表.加格(数.出现次数);
        表.加格(数.当前遗漏);
        表.加格(数.平均遗漏);
        表.加格(数.最大遗漏);
        表.加格(数.最大连出);
        表.结束行();
    }
    // 取文本 can be called only on an rvalue, hence the move: the text leaves the table without a
    // copy.
    return std::move(表).取文本();
}

} // namespace k3
