// One recomputation as the plan box does it: load the catalogue, replay a history, render plays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/table_text.h"
#include "records/records.h"
#include "tools/k3plan/history_file.h"

namespace k3 {

struct 计划运行参数 {
    std::string 计划员;
    int 期数 = 3;
    std::vector<std::string> 玩法;  // plays to render, in order
    表格格式 格式 = 表格格式::制表; // of the records
};

// Loads the edition's plans, selects the planner, empties every cycle, sets every plan's period,
// feeds the history oldest first and returns, for each play, its plan text followed by CR LF CR LF.
std::string 运行计划(const 版本信息& 版本, const 开奖历史& 历史, const 计划运行参数& 参数);
std::string 运行计划(const 版本信息& 版本, const std::vector<开奖行>& 历史,
                     const 计划运行参数& 参数);

// The same recomputation, returning the plays' records instead of their texts: a header line,
// then one line per play in the given order, as a table of `参数.格式` (lines ending in CR LF):
// 玩法, 周期, 中, 挂, 命中率, 当前连挂, 最大连挂, 最大连中.
std::string 运行统计(const 版本信息& 版本, const 开奖历史& 历史, const 计划运行参数& 参数);
std::string 运行统计(const 版本信息& 版本, const std::vector<开奖行>& 历史,
                     const 计划运行参数& 参数);

struct 文件运行结果 {
    int 错误行 = 0;   // as 读开奖表 gives it; 0 when every line has five fields
    std::string 文本; // the plan texts, or the records; empty unless 错误行 is 0
};

// 运行计划 or, with `统计`, 运行统计 over a history file's contents, read in place from its last
// line (倒序读开奖表): the same text as over 读开奖表's draws, without a list of them.
文件运行结果 运行历史文件(const 版本信息& 版本, std::string_view 内容, const 计划运行参数& 参数,
                          bool 统计);

} // namespace k3
