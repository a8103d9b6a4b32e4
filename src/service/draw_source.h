// What the program asks of the draw-data service; served from the real client, or in unit tests
// from a fake. One thread at a time asks it; only 中止 may come from another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/draw_table.h"
#include "records/records.h"
#include "service/web_page.h"

namespace k3 {

class 类_开奖数据源 {
public:
    类_开奖数据源() = default;
    virtual ~类_开奖数据源() = default;
    类_开奖数据源(const 类_开奖数据源&) = delete;
    类_开奖数据源& operator=(const 类_开奖数据源&) = delete;

    // The start-up call ("init", up to ten attempts) at one address.
    virtual bool 连接(const std::string& 地址, std::int32_t 应用编号) = 0;
    virtual std::string 取错误() const = 0;
    virtual 初始化数据 取初始化数据() const = 0;
    // One newest-draw call decoded into `目标`; false, with `目标` untouched, unless the reply
    // gave exactly eight fields.
    virtual bool 取最新开奖(开奖状态& 目标) = 0;
    virtual bool 查询开奖(int 数目, 开奖表& 表) = 0;
    // The newest issue number as text; empty when the request failed.
    virtual std::string 取最新期号() = 0;

    // The primary and fallback start-up addresses from the settings.
    virtual std::string 初始化地址() const = 0;
    virtual std::string 备用初始化地址() const = 0;
    // The zone the service writes its dates and times in, seconds east of UTC.
    virtual std::int64_t 服务时区偏移秒() const = 0;

    // An HTML page by plain GET for the advert box, following redirects as a browser would; its
    // text empty when it could not be fetched.
    virtual 网页 取网页(const std::string& 地址) = 0;
    // An image for the advert box by plain GET at exactly this address (no redirect, which could
    // lead anywhere), at most 网页图片上限 bytes; empty bytes when it could not be fetched.
    virtual 网页图片 取图片(const std::string& 地址) {
        (void)地址;
        return {};
    }

    // While on, the draw calls and the newest-issue read end, all together, within one request
    // time-out counted from the moment it was switched on.
    virtual void 限时(bool 开) = 0;
    // Ends whatever request is in flight and fails every later one at once; from any thread.
    virtual void 中止() = 0;

    // What start-up asks for once connected (the newest issue and draw, the last `数目` draws) may
    // be fetched ahead here, while the window is still being made, for those
    // first calls to find. Nothing by default.
    virtual void 预取启动数据(int 数目) { (void)数目; }
};

// The eight fields of a newest-draw reply in their order: the newest draw's issue prefix, issue,
// time, numbers and serial, then the next draw's issue prefix, issue and time. False, with
// `目标` untouched, for any other number of fields.
bool 读最新开奖(const std::vector<std::string>& 字段, 开奖状态& 目标);

// The start-up call at the primary address, then at the fallback one.
bool 按地址连接(类_开奖数据源& 数据源, std::int32_t 应用编号);

// What one poll for a new draw found.
struct 轮询应答 {
    enum 结果类型 { 期号未变, 失败, 取得 };
    结果类型 结果 = 失败;
    开奖状态 状态; // the newest draw and the next one when 取得
};

// The newest-issue read, then, unless its last three characters equal `已有期号`, the
// newest-draw call; both within one request time-out.
轮询应答 轮询新开奖(类_开奖数据源& 数据源, const std::string& 已有期号);

} // namespace k3
