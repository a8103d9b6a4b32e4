// HTTP through libcurl: one easy handle per connection, so that its socket is reused.
#include "platform/http.h"

#include <curl/curl.h>

#include <mutex>
#include <string_view>

namespace k3 {

namespace {

struct 接收状态 {
    std::string* 正文;
    std::size_t 上限;
    bool 超限 = false;
};

std::size_t 接收(char* 数据, std::size_t 大小, std::size_t 个数, void* 用户) {
    auto* 状态 = static_cast<接收状态*>(用户);
    const std::size_t 字节 = 大小 * 个数;
    if (状态->正文->size() + 字节 > 状态->上限) {
        状态->超限 = true;
        return 0; // makes curl end the transfer with an error
    }
    状态->正文->append(数据, 字节);
    return 字节;
}

class CURL连接 final : public HTTP连接 {
public:
    explicit CURL连接(const HTTP设置& 设置) : 设置_(设置), 句柄_(curl_easy_init()) {}
    ~CURL连接() override {
        if (句柄_ != nullptr) {
            curl_easy_cleanup(句柄_);
        }
    }
    CURL连接(const CURL连接&) = delete;
    CURL连接& operator=(const CURL连接&) = delete;

    HTTP应答 执行(const HTTP请求& 请求) override {
        HTTP应答 应答;
        if (句柄_ == nullptr) {
            return 应答;
        }
        CURL* h = 句柄_;
        // Options of the previous request must not leak into this one; the connection cache
        // survives the reset.
        curl_easy_reset(h);
        std::string 正文;
        接收状态 状态{&正文, 设置_.应答上限};
        curl_slist* 头表 = nullptr;
        for (const auto& 头 : 请求.头) {
            头表 = curl_slist_append(头表, (头.名 + ": " + 头.值).c_str());
            // A body compressed as the request allows is handed on decoded; the size cap
            // applies to the decoded bytes.
            if (是接受编码(头.名)) {
                curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, 头.值.c_str());
            }
        }
        // curl would otherwise add "Expect: 100-continue" to larger bodies and wait for it.
        头表 = curl_slist_append(头表, "Expect:");

        curl_easy_setopt(h, CURLOPT_URL, 请求.地址.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 设置_.连接超时毫秒);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 设置_.总超时毫秒);
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(设置_.应答上限));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, 头表);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, 接收);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &状态);
        if (请求.方法 == "POST") {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, 请求.正文.data());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(请求.正文.size()));
        } else {
            curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        }
        const CURLcode 结果 = curl_easy_perform(h);
        curl_slist_free_all(头表);
        if (结果 != CURLE_OK || 状态.超限) {
            return 应答;
        }
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &应答.状态);
        应答.成功 = true;
        应答.正文 = std::move(正文);
        return 应答;
    }

private:
    HTTP设置 设置_;
    CURL* 句柄_;
};

class CURL平台 final : public HTTP平台 {
public:
    CURL平台() {
        // curl_global_init is not thread-safe in older releases; do it once per process.
        static std::once_flag 一次;
        std::call_once(一次, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
    std::unique_ptr<HTTP连接> 新建连接(const HTTP设置& 设置) override {
        return std::make_unique<CURL连接>(设置);
    }
};

} // namespace

std::unique_ptr<HTTP平台> 新建系统HTTP平台() {
    return std::make_unique<CURL平台>();
}

} // namespace k3
