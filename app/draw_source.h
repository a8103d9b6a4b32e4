// What the shell asks of the draw-data service; the program serves it from the real client,
// unit tests from a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/draw_table.h"
#include "records/records.h"

namespace k3 {

class 类_开奖数据源 {
public:
    类_开奖数据源() = default;
    virtual ~类_开奖数据源() = default;
    类_开奖数据源(const 类_开奖数据源&) = delete;
    类_开奖数据源& operator=(const 类_开奖数据源&) = delete;

    // The start-up call; `处理等待事件` runs between attempts so that windows stay alive.
    virtual bool 连接(const std::string& 地址, std::int32_t 应用编号,
                      const std::function<void()>& 处理等待事件) = 0;
    virtual std::string 取错误() const = 0;
    virtual 初始化数据 取初始化数据() const = 0;
    virtual bool 取最新开奖数据(std::vector<std::string>& 列表) = 0;
    virtual bool 查询开奖(int 数目, 开奖表& 表) = 0;
    // The newest issue number as text; empty when the request failed.
    virtual std::string 取最新期号() = 0;

    // The primary and fallback start-up addresses from the settings.
    virtual std::string 初始化地址() const = 0;
    virtual std::string 备用初始化地址() const = 0;

    // An HTML page by plain GET, for the advert box; empty when it could not be fetched.
    virtual std::string 取网页(const std::string& 地址) = 0;
};

} // namespace k3
