// HTTP through WinHTTP: one session per connection object, so that WinHTTP's pool keeps the
// socket between requests. Behaves like the libcurl backend: redirects followed only where the
// request allows them, no cookies kept, a connect timeout, a bound on the whole request and a cap
// on the body.
#include "platform/http.h"

#include "text/code_page_win32.h"

#include <windows.h>

#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace k3 {

namespace {

// Closes a WinHTTP handle when it goes out of scope.
class 句柄 {
public:
    explicit 句柄(HINTERNET h = nullptr) : h_(h) {}
    ~句柄() { 重置(); }
    句柄(const 句柄&) = delete;
    句柄& operator=(const 句柄&) = delete;
    void 重置(HINTERNET h = nullptr) {
        if (h_ != nullptr) {
            WinHttpCloseHandle(h_);
        }
        h_ = h;
    }
    HINTERNET 取() const { return h_; }
    // Forgets a handle that someone else has closed.
    void 放弃() { h_ = nullptr; }

private:
    HINTERNET h_;
};

// What the platform shares with its connections: whether it has been told to stop, and the
// request handles in flight, which it closes to end their waits (WinHTTP's way to cancel a
// synchronous request from another thread).
struct 中止状态 {
    std::mutex 锁;
    bool 已中止 = false;
    std::vector<HINTERNET> 进行中;

    bool 进入(HINTERNET r) {
        std::lock_guard 守(锁);
        if (已中止) {
            return false;
        }
        进行中.push_back(r);
        return true;
    }
    // False when 中止 has closed `r` already.
    bool 离开(HINTERNET r) {
        std::lock_guard 守(锁);
        const auto 它 = std::find(进行中.begin(), 进行中.end(), r);
        if (它 == 进行中.end()) {
            return false;
        }
        进行中.erase(它);
        return true;
    }
    void 中止() {
        std::lock_guard 守(锁);
        已中止 = true;
        for (HINTERNET r : 进行中) {
            WinHttpCloseHandle(r);
        }
        进行中.clear();
    }
};

// A request handle registered with the platform for as long as it is in use.
class 登记 {
public:
    登记(中止状态& 状态, 句柄& 请求) : 状态_(状态), 请求_(请求), 有效_(状态.进入(请求.取())) {}
    ~登记() {
        if (有效_ && !状态_.离开(请求_.取())) {
            请求_.放弃();
        }
    }
    登记(const 登记&) = delete;
    登记& operator=(const 登记&) = delete;
    bool 有效() const { return 有效_; }

private:
    中止状态& 状态_;
    句柄& 请求_;
    bool 有效_;
};

using 时钟 = std::chrono::steady_clock;

class WinHTTP连接 final : public HTTP连接 {
public:
    WinHTTP连接(const HTTP设置& 设置, std::shared_ptr<中止状态> 中止)
        : 设置_(设置), 中止_(std::move(中止)),
          会话_(WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                            WINHTTP_NO_PROXY_BYPASS, 0)) {}

    HTTP应答 执行(const HTTP请求& 请求) override {
        HTTP应答 应答;
        if (会话_.取() == nullptr || (请求.方法 != "GET" && 请求.方法 != "POST")) {
            return 应答;
        }
        const long 限时 =
            请求.限时毫秒 > 0 ? std::min(请求.限时毫秒, 设置_.总超时毫秒) : 设置_.总超时毫秒;
        const auto 截止 = 时钟::now() + std::chrono::milliseconds(限时);

        std::wstring 地址 = 宽化(请求.地址);
        URL_COMPONENTS 部件{};
        部件.dwStructSize = sizeof 部件;
        部件.dwHostNameLength = static_cast<DWORD>(-1);
        部件.dwUrlPathLength = static_cast<DWORD>(-1);
        部件.dwExtraInfoLength = static_cast<DWORD>(-1);
        if (地址.empty() || !WinHttpCrackUrl(地址.c_str(), 0, 0, &部件) ||
            (部件.nScheme != INTERNET_SCHEME_HTTP && 部件.nScheme != INTERNET_SCHEME_HTTPS)) {
            return 应答;
        }
        const std::wstring 主机(部件.lpszHostName, 部件.dwHostNameLength);
        std::wstring 路径(部件.lpszUrlPath, 部件.dwUrlPathLength);
        路径.append(部件.lpszExtraInfo, 部件.dwExtraInfoLength);
        if (路径.empty()) {
            路径 = L"/";
        }
        if (!连接到(主机, 部件.nPort)) {
            return 应答;
        }

        const long 剩余 = 剩余毫秒(截止);
        const int 连接限时 = static_cast<int>(std::min(设置_.连接超时毫秒, 剩余));
        const int 总限时 = static_cast<int>(剩余);
        句柄 请求句柄(
            WinHttpOpenRequest(连接_.取(), 请求.方法 == "POST" ? L"POST" : L"GET", 路径.c_str(),
                               nullptr, WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                               部件.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
        HINTERNET r = 请求句柄.取();
        if (r == nullptr) {
            return 应答;
        }
        const 登记 在用(*中止_, 请求句柄);
        if (!在用.有效() || !WinHttpSetTimeouts(r, 连接限时, 连接限时, 总限时, 总限时)) {
            return 应答;
        }
        // The wait for the reply's head has a timeout of its own, which WinHttpSetTimeouts leaves
        // at its default.
        DWORD 应答限时 = static_cast<DWORD>(总限时);
        WinHttpSetOption(r, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &应答限时, sizeof 应答限时);
        DWORD 关闭 = WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_AUTHENTICATION;
        if (请求.重定向上限 > 0) {
            // As a browser: https to http too; WinHTTP speaks no other scheme, so a redirect to
            // one fails the request.
            DWORD 策略 = WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS;
            DWORD 上限 = static_cast<DWORD>(请求.重定向上限);
            if (!WinHttpSetOption(r, WINHTTP_OPTION_REDIRECT_POLICY, &策略, sizeof 策略) ||
                !WinHttpSetOption(r, WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &上限,
                                  sizeof 上限)) {
                return 应答;
            }
        } else {
            关闭 |= WINHTTP_DISABLE_REDIRECTS;
        }
        WinHttpSetOption(r, WINHTTP_OPTION_DISABLE_FEATURE, &关闭, sizeof 关闭);

        std::wstring 头文本;
        for (const auto& 头 : 请求.头) {
            // A body compressed as the request allows is handed on decoded, where WinHTTP can.
            if (是接受编码(头.名)) {
                DWORD 解压 = WINHTTP_DECOMPRESSION_FLAG_ALL;
                WinHttpSetOption(r, WINHTTP_OPTION_DECOMPRESSION, &解压, sizeof 解压);
            }
            头文本 += 宽化(头.名) + L": " + 宽化(头.值) + L"\r\n";
        }
        if (!头文本.empty() &&
            !WinHttpAddRequestHeaders(r, 头文本.c_str(), static_cast<DWORD>(头文本.size()),
                                      WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE)) {
            return 应答;
        }

        const bool 有正文 = 请求.方法 == "POST";
        const DWORD 正文长 = 有正文 ? static_cast<DWORD>(请求.正文.size()) : 0;
        if (!WinHttpSendRequest(r, WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                有正文 && 正文长 > 0 ? const_cast<char*>(请求.正文.data())
                                                     : nullptr,
                                正文长, 正文长, 0) ||
            !WinHttpReceiveResponse(r, nullptr)) {
            return 应答;
        }

        DWORD 状态 = 0;
        DWORD 大小 = sizeof 状态;
        if (!WinHttpQueryHeaders(r, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                                 WINHTTP_HEADER_NAME_BY_INDEX, &状态, &大小,
                                 WINHTTP_NO_HEADER_INDEX)) {
            return 应答;
        }
        // A redirect past the limit leaves its own answer here: not the page that was asked for.
        if (请求.重定向上限 > 0 && 状态 >= 300 && 状态 < 400) {
            return 应答;
        }
        std::string 正文;
        if (!读正文(r, 截止, 正文, 应答.超限)) {
            return 应答;
        }
        应答.成功 = true;
        应答.状态 = static_cast<long>(状态);
        应答.地址 = 查询文本(r, WINHTTP_OPTION_URL, 请求.地址);
        应答.内容类型 = 查询头(r, WINHTTP_QUERY_CONTENT_TYPE);
        应答.正文 = std::move(正文);
        return 应答;
    }

private:
    static long 剩余毫秒(时钟::time_point 截止) {
        const auto 余 =
            std::chrono::duration_cast<std::chrono::milliseconds>(截止 - 时钟::now()).count();
        return 余 > 0 ? static_cast<long>(余) : 0;
    }

    // An option's text, or `否则` when WinHTTP has none.
    static std::string 查询文本(HINTERNET r, DWORD 选项, const std::string& 否则) {
        DWORD 字节 = 0;
        WinHttpQueryOption(r, 选项, nullptr, &字节);
        if (字节 == 0) {
            return 否则;
        }
        std::wstring 值(字节 / sizeof(wchar_t), L'\0');
        if (!WinHttpQueryOption(r, 选项, 值.data(), &字节)) {
            return 否则;
        }
        值.resize(字节 / sizeof(wchar_t));
        while (!值.empty() && 值.back() == L'\0') {
            值.pop_back();
        }
        return 窄化(值);
    }

    // A reply header's value; empty when there is none.
    static std::string 查询头(HINTERNET r, DWORD 头) {
        DWORD 字节 = 0;
        WinHttpQueryHeaders(r, 头, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &字节,
                            WINHTTP_NO_HEADER_INDEX);
        if (字节 == 0) {
            return {};
        }
        std::wstring 值(字节 / sizeof(wchar_t) + 1, L'\0');
        if (!WinHttpQueryHeaders(r, 头, WINHTTP_HEADER_NAME_BY_INDEX, 值.data(), &字节,
                                 WINHTTP_NO_HEADER_INDEX)) {
            return {};
        }
        值.resize(字节 / sizeof(wchar_t));
        return 窄化(值);
    }

    // Keeps one connect handle per host and port; WinHTTP reuses its sockets underneath.
    bool 连接到(const std::wstring& 主机, INTERNET_PORT 端口) {
        if (连接_.取() != nullptr && 主机 == 主机_ && 端口 == 端口_) {
            return true;
        }
        连接_.重置(WinHttpConnect(会话_.取(), 主机.c_str(), 端口, 0));
        主机_ = 主机;
        端口_ = 端口;
        return 连接_.取() != nullptr;
    }

    // Reads the body within the deadline and the size cap; each wait for data gets only the time
    // that is left, so that a slow sender cannot stretch the request.
    // WinHTTP has no lower bound on the rate as libcurl has: the body is measured in windows of
    // 低速时长毫秒, and one that brought less than the rate asks for ends the request.
    bool 读正文(HINTERNET r, 时钟::time_point 截止, std::string& 正文, bool& 超限) const {
        const bool 限速 = 设置_.最低速率 > 0 && 设置_.低速时长毫秒 > 0;
        const auto 时长 = std::chrono::milliseconds(设置_.低速时长毫秒);
        const auto 窗口应得 = static_cast<std::size_t>(设置_.最低速率) *
                              static_cast<std::size_t>(设置_.低速时长毫秒) / 1000;
        auto 窗口起点 = 时钟::now();
        std::size_t 窗口起长 = 正文.size();
        for (;;) {
            const long 余 = 剩余毫秒(截止);
            if (余 <= 0) {
                return false;
            }
            if (限速) {
                const auto 现在 = 时钟::now();
                if (现在 - 窗口起点 >= 时长) {
                    if (正文.size() - 窗口起长 < 窗口应得) {
                        return false;
                    }
                    窗口起点 = 现在;
                    窗口起长 = 正文.size();
                }
            }
            DWORD 限时 = static_cast<DWORD>(限速 ? std::min(余, 设置_.低速时长毫秒) : 余);
            WinHttpSetOption(r, WINHTTP_OPTION_RECEIVE_TIMEOUT, &限时, sizeof 限时);
            DWORD 可读 = 0;
            if (!WinHttpQueryDataAvailable(r, &可读)) {
                return false;
            }
            if (可读 == 0) {
                return true;
            }
            if (正文.size() + 可读 > 设置_.应答上限) {
                超限 = true;
                return false;
            }
            const std::size_t 旧长 = 正文.size();
            正文.resize(旧长 + 可读);
            DWORD 读得 = 0;
            if (!WinHttpReadData(r, 正文.data() + 旧长, 可读, &读得)) {
                return false;
            }
            正文.resize(旧长 + 读得);
        }
    }

    HTTP设置 设置_;
    std::shared_ptr<中止状态> 中止_;
    句柄 会话_;
    句柄 连接_;
    std::wstring 主机_;
    INTERNET_PORT 端口_ = 0;
};

class WinHTTP平台 final : public HTTP平台 {
public:
    std::unique_ptr<HTTP连接> 新建连接(const HTTP设置& 设置) override {
        return std::make_unique<WinHTTP连接>(设置, 中止_);
    }
    void 中止() override { 中止_->中止(); }

private:
    std::shared_ptr<中止状态> 中止_ = std::make_shared<中止状态>();
};

} // namespace

std::unique_ptr<HTTP平台> 新建系统HTTP平台() {
    return std::make_unique<WinHTTP平台>();
}

} // namespace k3
