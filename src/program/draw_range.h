// The ranges of draws the trend and statistics windows offer, and the draws of a range among
// those the program holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/records.h"

namespace k3 {

struct 开奖范围 {
    std::string 名称; // as the window lists it
    int 期数 = 0;     // above 0: the newest this many draws
    int 天数 = 0;     // above 0: the draws since local midnight this many days back, today counted
    // Neither: every draw there is.

    bool 按时间() const { return 期数 <= 0 && 天数 > 0; }
};

// 最近30期, 最近50期, 最近100期, 最近200期, 今天, 最近7天.
const std::vector<开奖范围>& 走势图范围();
// 最近50期 (what the main window's plans are computed over), 今天, 最近7天, 最近30天, 全部档案.
const std::vector<开奖范围>& 统计范围();

// The first moment of a range counted in days, local midnight `天数` − 1 days before today, as the
// service writes its draw times ("2027-01-04 00:00:00"), the day being the service's: its zone
// is `服务时区偏移秒` east of UTC.
std::string 范围起点文本(const 开奖范围& 范围, std::int64_t 现在UTC秒, std::int64_t 服务时区偏移秒);
// Later than every draw time, as the end of a range that runs to now.
inline constexpr const char* 范围终点文本 = "9999-12-31 23:59:59";

// The draws of `范围` among `新者在前` (newest first, as the program holds them), oldest first.
// Draw times are compared as texts, as the archive compares them.
开奖历史 范围内开奖(const 开奖历史& 新者在前, const 开奖范围& 范围, std::int64_t 现在UTC秒,
                    std::int64_t 服务时区偏移秒);

// "2026-12-14 08:40 至 2026-12-14 15:10　共51期", or "无开奖" for none; oldest first.
std::string 范围说明(const 开奖历史& 旧者在前);

} // namespace k3
