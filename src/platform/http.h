// HTTP requests as the program needs them: one connection object per client, bounded in time and
// size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace k3 {

// Limits of every request made through one connection.
struct HTTP设置 {
    long 连接超时毫秒 = 5000;
    long 总超时毫秒 = 15000;
    std::size_t 应答上限 = 16u * 1024u * 1024u; // larger replies are refused
    // A transfer slower than this many bytes a second for 低速时长毫秒 is given up, so that a
    // server that trickles cannot hold a long request for all of its time-out; 0: no such bound.
    // Off by default: a short request's total time-out already bounds it, and a reply that is
    // late but whole within it is still an answer.
    long 最低速率 = 0;
    long 低速时长毫秒 = 0;
};

struct HTTP头 {
    std::string 名;
    std::string 值;
};

// True for the Accept-Encoding header, whatever the letter case: both clients decode the reply
// as such a request allows.
inline bool 是接受编码(std::string_view 名) {
    constexpr std::string_view 目标 = "accept-encoding";
    if (名.size() != 目标.size()) {
        return false;
    }
    for (std::size_t i = 0; i < 名.size(); ++i) {
        const char c = 名[i] >= 'A' && 名[i] <= 'Z' ? static_cast<char>(名[i] - 'A' + 'a') : 名[i];
        if (c != 目标[i]) {
            return false;
        }
    }
    return true;
}

struct HTTP请求 {
    std::string 方法 = "GET"; // "GET" or "POST"
    std::string 地址;
    std::vector<HTTP头> 头; // sent in this order
    std::string 正文;       // POST only
    long 限时毫秒 = 0;      // a tighter bound on this request than the connection's; 0: none
    // How many http/https redirects are followed, as a browser would; 0: none, a redirect is the
    // answer itself. One more, or one to another scheme, fails the request.
    int 重定向上限 = 0;
};

struct HTTP应答 {
    bool 成功 = false;    // an answer arrived within the limits; false for any failure
    long 状态 = 0;        // HTTP status when 成功
    std::string 正文;     // the body bytes; empty whenever 成功 is false
    std::string 地址;     // where the answer came from, after any redirects, when 成功
    std::string 内容类型; // the Content-Type header; empty when there is none
    bool 超限 = false;    // failed because the body would have grown past 应答上限
};

// One client's connection: it keeps its socket between requests so that keep-alive works.
// Used from one thread at a time.
class HTTP连接 {
public:
    virtual ~HTTP连接() = default;
    virtual HTTP应答 执行(const HTTP请求& 请求) = 0;
};

// Makes connections; the application owns one and hands it down by reference.
class HTTP平台 {
public:
    virtual ~HTTP平台() = default;
    virtual std::unique_ptr<HTTP连接> 新建连接(const HTTP设置& 设置) = 0;
    // Ends the requests in flight on every connection made here and fails every later one at
    // once. Called from any thread, typically while another one waits in 执行; there is no way
    // back, it is meant for the end of the program.
    virtual void 中止() {}
};

// The system's implementation (libcurl; WinHTTP on Windows).
std::unique_ptr<HTTP平台> 新建系统HTTP平台();

// POSIX: the libcurl implementation loaded from the shared object at `模块路径`
// (libk3-http-curl.so) when the first request is made, on the thread that makes it, so that a
// program starts without libcurl and the libraries it brings. When the object cannot be loaded,
// every request fails, and stderr says why once.
std::unique_ptr<HTTP平台> 新建延迟载入HTTP平台(std::string 模块路径);

} // namespace k3
