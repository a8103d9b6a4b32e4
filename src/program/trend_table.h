// The trend table and the omission table of a run of draws, as k3plan prints them and the
// trend window exports them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/table_text.h"
#include "program/trend.h"

namespace k3 {

// One draw as the tables take it; the texts must outlive the call.
struct 走势开奖 {
    std::string_view 期号前缀;
    std::string_view 期号;
    std::string_view 开奖号;
};

// The draws the tables count, oldest first: those of `开奖` (oldest first) whose numbers are
// three values from 1 to 6 separated by commas, the newest `最近` of them when it is not
// negative.
std::vector<走势开奖> 计入的开奖(const std::vector<走势开奖>& 开奖, long long 最近 = -1);

// The header 期号 开奖号 和值 大小 单双 形态 跨度 号码1 … 号码6, then one line per draw.
void 写走势表头(类_表格文本& 表);
void 写走势行(类_表格文本& 表, const 走势开奖& 开奖, const 走势行& 行);
std::string 走势表(const std::vector<走势开奖>& 计入, 表格格式 格式);

// The header 项目 出现次数 当前遗漏 平均遗漏 最大遗漏 最大连出, then one line per item.
std::string 遗漏表(const std::vector<走势开奖>& 计入, 表格格式 格式);

// 号码i's cell of a trend row: "=" and how many times it was drawn, or its omission count.
std::string 号码格(const 走势行& 行, int 号码);

} // namespace k3
