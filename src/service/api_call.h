// The enciphered call of a named service function: key request, envelope, two cipher layers.
#pragma once

#include "platform/http.h"
#include "service/json.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace k3 {

struct 服务设置;

// Data modes of 调用 and 调用取数据.
inline constexpr int 数据模式_加密 = 0; // `data` is opened with 解密数据
inline constexpr int 数据模式_明文 = 1; // `data` is a JSON text

// The client of the service's HTTP interface; one HTTP connection per instance.
class 类_接口调用 {
public:
    类_接口调用(std::shared_ptr<JSON设施> 设施, HTTP平台& 平台, const 服务设置& 设置);
    virtual ~类_接口调用();
    类_接口调用(const 类_接口调用&) = delete;
    类_接口调用& operator=(const 类_接口调用&) = delete;

    void 设置(const std::string& 地址, std::int32_t 应用编号);
    // Until cleared, every request ends by `截止` at the latest; none is sent once it has passed.
    void 置截止(std::optional<std::chrono::steady_clock::time_point> 截止) { 截止_ = 截止; }
    // Up to five parameters; the list ends at the first empty one.
    bool 调用(类_服务应答& 应答, const std::string& 函数名, const std::vector<std::string>& 参数,
              int 数据模式);
    bool 调用取数据(类_服务应答& 应答, const std::string& 函数名,
                    const std::vector<std::string>& 参数, int 数据模式);
    // Cuts the draw table out of a raw select_draw reply; false, and the text emptied, when the
    // reply has no nested table to cut.
    static bool 截取数据(std::string& 文本);
    bool 执行调用(std::string& 应答文本, const std::string& 函数名,
                  const std::vector<std::string>& 参数, int& 随机数, 类_服务应答& 应答);
    static void 置错误应答(类_服务应答& 应答, const std::string& 代码, const std::string& 消息,
                           const std::string& 数据);
    std::string 提交(const std::string& 地址, const std::string& 正文);
    // A GET with the same headers less Cache-Control; empty unless the status is 2xx.
    std::string 读取(const std::string& 地址);
    int 取随机数() const;
    std::string 取会话密钥(类_服务应答& 应答);
    std::string 解密数据(const std::string& 数据, int 随机数) const;
    std::string 加密请求(const std::string& 转义信封, const std::string& 调用密钥) const;
    std::string 取应答密钥(int 随机数) const;
    // Seconds from 1970-01-01 08:00:00 to the local date and time of `时刻`, as decimal text.
    static std::string 取时间戳(std::chrono::system_clock::time_point 时刻);

private:
    // False when the deadline has passed; otherwise bounds `请求` by it.
    bool 限时(HTTP请求& 请求) const;

    std::shared_ptr<JSON设施> 设施_;
    std::optional<std::chrono::steady_clock::time_point> 截止_;
    std::string 服务地址_;
    类_JSON对象 请求对象_;
    类_JSON数组 参数数组_;
    std::int32_t 应用编号_ = 0;
    std::string 传输密钥_;
    std::int64_t 应答因子_;
    std::unique_ptr<HTTP连接> 连接_;
};

// The call's random number from milliseconds since system start and a time stamp text's value:
// the last four characters of their sum's decimal form.
int 随机数自(std::int32_t 启动毫秒数, std::int64_t 时间戳);

// Valid UTF-8 stays; every byte that is not part of a valid sequence becomes "?".
std::string 整理UTF8(std::string_view 文本);

} // namespace k3
