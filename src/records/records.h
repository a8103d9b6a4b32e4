// Records that carry draws and start-up data between the service client, the shell and the engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3 {

// One draw. A new record is empty: all texts empty and 序号 0.
struct 开奖记录 {
    std::string 期号前缀;
    std::string 期号;     // issue number within the day, as the service writes it
    std::string 开奖时间; // local date and time of the draw
    std::string 开奖号;   // three one-digit numbers separated by commas
    std::int32_t 序号 = 0;

    bool operator==(const 开奖记录&) const = default;
};

// The latest draw and the next one; of 下期开奖 only 期号前缀, 期号 and 开奖时间 are filled.
struct 开奖状态 {
    开奖记录 最新开奖;
    开奖记录 下期开奖;

    bool operator==(const 开奖状态&) const = default;
};

// Draw history, index 0 the newest.
using 开奖历史 = std::vector<开奖记录>;

// The service's start-up data, in its wire order.
struct 初始化数据 {
    std::string userurl;
    std::string drawurl;
    std::string newphase;
    std::string advert1;
    std::string advert2;
    std::string version;
    std::string proupurl;
    std::string seo;

    bool operator==(const 初始化数据&) const = default;
};

// The edition description, fixed for a build.
struct 版本信息 {
    std::string 软件编号;
    std::string 版本号;
    std::string 软件名称;
    std::string 程序名称;
    std::string 玩法列表;
    std::string 默认计划;
    std::string 计划员列表;
};

// The values of the edition this program is built for.
版本信息 本版版本信息();

} // namespace k3
