// The draw-data service client the program talks to: start-up data, newest draw, history, issue.
#pragma once

#include "records/draw_table.h"
#include "records/records.h"
#include "service/api_call.h"
#include "service/json.h"
#include "service/settings.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace k3 {

class 类_开奖服务 {
public:
    类_开奖服务(std::shared_ptr<JSON设施> 设施, HTTP平台& 平台, const 服务设置& 设置);
    virtual ~类_开奖服务();
    类_开奖服务(const 类_开奖服务&) = delete;
    类_开奖服务& operator=(const 类_开奖服务&) = delete;

    virtual void 置错误(const std::string& 文本);
    virtual std::string 取错误() const;
    // Up to ten "init" attempts; `处理等待事件` runs after each failed one so that pending window
    // events get through (it may be empty).
    virtual bool 连接(const std::string& 地址, std::int32_t 应用编号,
                      const std::function<void()>& 处理等待事件 = {});
    virtual std::string 取会话令牌() const;
    virtual 初始化数据 取初始化数据() const;
    virtual void 读初始化数据(const 类_服务应答& 应答, 初始化数据& 数据) const;
    virtual bool 取最新开奖数据(std::vector<std::string>& 列表);
    virtual bool 查询开奖(int 数目, 开奖表& 表);
    virtual std::string 取最新期号();
    // Bounds the draw calls and the newest-issue read, all together, until cleared.
    void 置截止(std::optional<std::chrono::steady_clock::time_point> 截止) {
        开奖接口_.置截止(截止);
    }

    // Cuts a payload into rows at CR LF and fields at "|+|". False, and the table unchanged,
    // when the payload is empty or its rows differ in their number of fields.
    static bool 解析开奖表(const std::string& 数据, 开奖表& 表);

private:
    std::shared_ptr<JSON设施> 设施_;
    HTTP平台& 平台_;
    服务设置 设置_;
    std::string 会话令牌_;
    std::string 最后错误_;
    类_接口调用 开奖接口_;
    类_服务应答 连接应答_;
    类_服务应答 开奖应答_;
    std::string 最新期号地址_;
    初始化数据 初始化数据_;
};

} // namespace k3
