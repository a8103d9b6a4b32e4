// One enciphered call: fetch a session key, post the envelope under two RC4 layers, read the reply.
#include "service/api_call.h"

#include "service/cipher.h"
#include "service/settings.h"
#include "text/numbers.h"
#include "text/split.h"
#include "text/utf8.h"

#include <ctime>

namespace k3 {

namespace {

const std::vector<HTTP头>& 提交头() {
    static const std::vector<HTTP头> 头 = {
        {"Accept", "*/*"},
        {"Accept-Language", "zh-CN"},
        {"User-Agent", "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)"},
        {"Content-Type", "application/x-www-form-urlencoded"},
        {"Accept-Encoding", "deflate"},
        {"Connection", "Keep-Alive"},
        {"Cache-Control", "no-cache"},
    };
    return 头;
}

} // namespace

类_接口调用::类_接口调用(std::shared_ptr<JSON设施> 设施, HTTP平台& 平台, const 服务设置& 设置)
    : 设施_(设施), 请求对象_(设施), 参数数组_(设施), 传输密钥_(设置.传输密钥),
      应答因子_(设置.应答因子), 连接_(平台.新建连接(设置.http)) {}

类_接口调用::~类_接口调用() = default;

void 类_接口调用::设置(const std::string& 地址, std::int32_t 应用编号) {
    服务地址_ = 地址;
    应用编号_ = 应用编号;
}

bool 类_接口调用::调用(类_服务应答& 应答, const std::string& 函数名,
                       const std::vector<std::string>& 参数, int 数据模式) {
    std::vector<std::string> 列表;
    for (std::size_t i = 0; i < 参数.size() && i < 5 && !参数[i].empty(); ++i) {
        列表.push_back(参数[i]);
    }
    return 调用取数据(应答, 函数名, 列表, 数据模式);
}

bool 类_接口调用::调用取数据(类_服务应答& 应答, const std::string& 函数名,
                             const std::vector<std::string>& 参数, int 数据模式) {
    std::string 应答文本;
    int 随机数 = 0;
    if (!执行调用(应答文本, 函数名, 参数, 随机数, 应答)) {
        return false;
    }
    const std::string 数据 = 应答.取成员("data");
    if (数据.empty()) {
        return true;
    }
    const bool 成功 =
        数据模式 == 数据模式_明文 ? 应答.解析文本(数据) : 应答.解析文本(解密数据(数据, 随机数));
    if (!成功) {
        置错误应答(应答, "9999", "服务器访问错误!2", "");
        return false;
    }
    return true;
}

bool 类_接口调用::截取数据(std::string& 文本) {
    // The table sits in the last member of an object that is itself the string value of the
    // outer `data`: it starts after data\":\" and ends before the \"}" that closes both.
    constexpr std::string_view 起标记 = "data\\";
    constexpr std::size_t 标记后 = 9;
    const std::size_t 起 = 文本.find(起标记);
    const std::size_t 止 = 文本.rfind("\"}\"");
    // Without both marks the reply holds no nested table; a cut at a guessed position would
    // hand on text that is not a table.
    if (起 == std::string::npos || 止 == std::string::npos || 止 < 起 + 标记后 + 1) {
        文本.clear();
        return false;
    }
    const std::string 数据 = 文本.substr(起 + 标记后, 止 - (起 + 标记后) - 1);
    文本 = 替换文本(数据, "\\\\r\\\\n", "\r\n");
    return true;
}

bool 类_接口调用::执行调用(std::string& 应答文本, const std::string& 函数名,
                           const std::vector<std::string>& 参数, int& 随机数, 类_服务应答& 应答) {
    const int r = 取随机数();
    const std::string 密钥 = 取会话密钥(应答);
    if (密钥.empty()) {
        return false;
    }
    请求对象_.新建();
    请求对象_.置成员("rand", 整数到文本(r));
    请求对象_.置成员("funname", 函数名);
    请求对象_.置成员("appid", 整数到文本(应用编号_));
    参数数组_.新建();
    for (const auto& 参 : 参数) {
        参数数组_.加入成员(参);
    }
    请求对象_.置成员对象("param", 参数数组_);
    应答.新建();

    const std::string 信封 = 请求对象_.到文本();
    const std::string 正文 = "DATA=" + 加密请求(URL转义(信封), 密钥);
    const std::string 字节 = 提交(服务地址_, 正文);
    if (字节.empty()) {
        置错误应答(应答, "9999", "服务器访问失败!", "");
        return false;
    }
    应答文本 = 整理UTF8(字节);
    随机数 = r;
    if (!应答.解析文本(应答文本)) {
        置错误应答(应答, "9999", "服务器访问错误!", "");
        return false;
    }
    return 应答.取成员("errcode") == "0";
}

void 类_接口调用::置错误应答(类_服务应答& 应答, const std::string& 代码, const std::string& 消息,
                             const std::string& 数据) {
    应答.新建();
    应答.置成员("errcode", 代码);
    应答.置成员("msg", 消息);
    应答.置成员("data", 数据);
}

std::string 类_接口调用::提交(const std::string& 地址, const std::string& 正文) {
    HTTP请求 请求;
    请求.方法 = "POST";
    请求.地址 = 地址;
    请求.头 = 提交头();
    请求.正文 = 正文;
    if (!限时(请求)) {
        return {};
    }
    // The status is not looked at: whatever body arrives is read as the reply.
    return 连接_->执行(请求).正文;
}

bool 类_接口调用::限时(HTTP请求& 请求) const {
    if (!截止_) {
        return true;
    }
    using namespace std::chrono;
    const auto 余 = duration_cast<milliseconds>(*截止_ - steady_clock::now()).count();
    if (余 <= 0) {
        return false;
    }
    请求.限时毫秒 = static_cast<long>(余);
    return true;
}

std::string 类_接口调用::读取(const std::string& 地址) {
    HTTP请求 请求;
    请求.方法 = "GET";
    请求.地址 = 地址;
    请求.头.assign(提交头().begin(), 提交头().end() - 1);
    if (!限时(请求)) {
        return {};
    }
    HTTP应答 应答 = 连接_->执行(请求);
    if (!应答.成功 || 应答.状态 < 200 || 应答.状态 > 299) {
        return {};
    }
    return std::move(应答.正文);
}

int 类_接口调用::取随机数() const {
    using namespace std::chrono;
    const auto 毫秒 = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // A signed 32-bit count of milliseconds, wrapping as such a count does.
    const auto 启动毫秒数 = static_cast<std::int32_t>(static_cast<std::uint32_t>(毫秒));
    return 随机数自(启动毫秒数, 到长整数(取时间戳(system_clock::now())));
}

std::string 类_接口调用::取会话密钥(类_服务应答& 应答) {
    const std::string 文本 =
        提交(服务地址_, "DATA=GETRAND?" + 取时间戳(std::chrono::system_clock::now()));
    if (文本.empty()) {
        置错误应答(应答, "9999", "服务器访问失败!", "");
        return {};
    }
    if (!应答.解析文本(文本)) {
        置错误应答(应答, "9999", "服务器访问错误!", "");
        return {};
    }
    if (应答.取成员("errcode") != "0") {
        return {};
    }
    return RC4(传输密钥_, 十六进制到字节集(应答.取成员("data")));
}

std::string 类_接口调用::解密数据(const std::string& 数据, int 随机数) const {
    const std::string 外层 = RC4(传输密钥_, 十六进制到字节集(数据));
    return 整理UTF8(RC4(取应答密钥(随机数), 十六进制到字节集(外层)));
}

std::string 类_接口调用::加密请求(const std::string& 转义信封, const std::string& 调用密钥) const {
    return 两层加密(传输密钥_, 调用密钥, 转义信封);
}

std::string 类_接口调用::取应答密钥(int 随机数) const {
    return 应答密钥(随机数, 应答因子_);
}

std::string 类_接口调用::取时间戳(std::chrono::system_clock::time_point 时刻) {
    const std::time_t 秒 = std::chrono::system_clock::to_time_t(时刻);
    std::tm 本地{};
#ifdef _WIN32
    localtime_s(&本地, &秒);
#else
    localtime_r(&秒, &本地);
#endif
    // The local date and time read as if it were UTC, then counted from 08:00 of 1970-01-01.
    using namespace std::chrono;
    const sys_days 日{year{本地.tm_year + 1900} / month{static_cast<unsigned>(本地.tm_mon + 1)} /
                      day{static_cast<unsigned>(本地.tm_mday)}};
    const std::int64_t 按UTC秒 = static_cast<std::int64_t>(日.time_since_epoch().count()) * 86400 +
                                 本地.tm_hour * 3600 + 本地.tm_min * 60 + 本地.tm_sec;
    constexpr std::int64_t 八小时 = 8 * 3600;
    return 整数到文本(按UTC秒 - 八小时);
}

int 随机数自(std::int32_t 启动毫秒数, std::int64_t 时间戳) {
    const std::string 文本 =
        双精度到文本(static_cast<double>(启动毫秒数) + static_cast<double>(时间戳));
    const std::string 末四位 = 文本.size() > 4 ? 文本.substr(文本.size() - 4) : 文本;
    const int 值 = 到整数(末四位);
    return 值 < 0 ? -值 : 值;
}

std::string 整理UTF8(std::string_view 文本) {
    return 规整UTF8(文本, "?");
}

} // namespace k3
