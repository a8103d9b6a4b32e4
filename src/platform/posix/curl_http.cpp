// HTTP through libcurl: one easy handle per connection, so that its socket is reused, driven
// through a multi handle of its own so that another thread can wake the wait and end it.
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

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

// What the platform shares with its connections: whether it has been told to stop, and the
// multi handles that are waiting right now, to be woken when it is.
struct 中止状态 {
    std::mutex 锁;
    bool 已中止 = false;
    std::vector<CURLM*> 等待中;

    // False when the platform has stopped; otherwise `多` may be woken until 离开.
    bool 进入(CURLM* 多) {
        std::lock_guard 守(锁);
        if (已中止) {
            return false;
        }
        等待中.push_back(多);
        return true;
    }
    void 离开(CURLM* 多) {
        std::lock_guard 守(锁);
        等待中.erase(std::remove(等待中.begin(), 等待中.end(), 多), 等待中.end());
    }
    bool 停了() {
        std::lock_guard 守(锁);
        return 已中止;
    }
    void 中止() {
        std::lock_guard 守(锁);
        已中止 = true;
        for (CURLM* 多 : 等待中) {
            curl_multi_wakeup(多);
        }
    }
};

class CURL连接 final : public HTTP连接 {
public:
    CURL连接(const HTTP设置& 设置, std::shared_ptr<中止状态> 中止)
        : 设置_(设置), 中止_(std::move(中止)), 句柄_(curl_easy_init()), 多_(curl_multi_init()) {}
    ~CURL连接() override {
        if (多_ != nullptr) {
            curl_multi_cleanup(多_);
        }
        if (句柄_ != nullptr) {
            curl_easy_cleanup(句柄_);
        }
    }
    CURL连接(const CURL连接&) = delete;
    CURL连接& operator=(const CURL连接&) = delete;

    HTTP应答 执行(const HTTP请求& 请求) override {
        HTTP应答 应答;
        if (句柄_ == nullptr || 多_ == nullptr) {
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
        if (请求.重定向上限 > 0) {
            curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(请求.重定向上限));
            curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        }
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        const long 限时 =
            请求.限时毫秒 > 0 ? std::min(请求.限时毫秒, 设置_.总超时毫秒) : 设置_.总超时毫秒;
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 限时);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(设置_.连接超时毫秒, 限时));
        if (设置_.最低速率 > 0 && 设置_.低速时长毫秒 > 0) {
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 设置_.最低速率);
            // libcurl counts whole seconds: round up so the bound is never tighter than asked.
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, (设置_.低速时长毫秒 + 999) / 1000);
        }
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
        const CURLcode 结果 = 运行(h);
        curl_slist_free_all(头表);
        if (结果 != CURLE_OK || 状态.超限) {
            应答.超限 = 状态.超限 || 结果 == CURLE_FILESIZE_EXCEEDED;
            return 应答;
        }
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &应答.状态);
        const char* 信息 = nullptr;
        if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &信息) == CURLE_OK && 信息 != nullptr) {
            应答.地址 = 信息;
        }
        信息 = nullptr;
        if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &信息) == CURLE_OK && 信息 != nullptr) {
            应答.内容类型 = 信息;
        }
        应答.成功 = true;
        应答.正文 = std::move(正文);
        return 应答;
    }

private:
    // The transfer to its end, as curl_easy_perform would run it, unless the platform stops.
    CURLcode 运行(CURL* h) {
        if (!中止_->进入(多_)) {
            return CURLE_ABORTED_BY_CALLBACK;
        }
        CURLcode 结果 = CURLE_ABORTED_BY_CALLBACK;
        if (curl_multi_add_handle(多_, h) == CURLM_OK) {
            int 进行中 = 1;
            while (!中止_->停了()) {
                if (curl_multi_perform(多_, &进行中) != CURLM_OK) {
                    结果 = CURLE_FAILED_INIT;
                    break;
                }
                int 剩 = 0;
                if (CURLMsg* 消息 = curl_multi_info_read(多_, &剩);
                    消息 != nullptr && 消息->msg == CURLMSG_DONE) {
                    结果 = 消息->data.result;
                    break;
                }
                if (进行中 == 0) {
                    结果 = CURLE_FAILED_INIT; // ended without saying how: not an answer
                    break;
                }
                // curl's own time-outs end the transfer; the poll only waits for its sockets.
                if (curl_multi_poll(多_, nullptr, 0, 1000, nullptr) != CURLM_OK) {
                    结果 = CURLE_FAILED_INIT;
                    break;
                }
            }
            curl_multi_remove_handle(多_, h);
        }
        中止_->离开(多_);
        return 结果;
    }

    HTTP设置 设置_;
    std::shared_ptr<中止状态> 中止_;
    CURL* 句柄_;
    CURLM* 多_;
};

class CURL平台 final : public HTTP平台 {
public:
    CURL平台() {
        // curl_global_init is not thread-safe in older releases; do it once per process.
        static std::once_flag 一次;
        std::call_once(一次, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
    std::unique_ptr<HTTP连接> 新建连接(const HTTP设置& 设置) override {
        return std::make_unique<CURL连接>(设置, 中止_);
    }
    void 中止() override { 中止_->中止(); }

private:
    std::shared_ptr<中止状态> 中止_ = std::make_shared<中止状态>();
};

} // namespace

std::unique_ptr<HTTP平台> 新建系统HTTP平台() {
    return std::make_unique<CURL平台>();
}

} // namespace k3
