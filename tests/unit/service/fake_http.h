// An HTTP platform that records requests and answers from a script, for logic tests.
#pragma once

#include "platform/http.h"

#include <deque>
#include <functional>

namespace k3 {

class 假HTTP平台 : public HTTP平台 {
public:
    // Answers each request; unscripted requests fail as if nothing answered.
    std::function<HTTP应答(const HTTP请求&)> 应答器;
    std::vector<HTTP请求> 请求记录;

    std::unique_ptr<HTTP连接> 新建连接(const HTTP设置&) override {
        return std::make_unique<连接>(*this);
    }

private:
    class 连接 : public HTTP连接 {
    public:
        explicit 连接(假HTTP平台& 平台) : 平台_(平台) {}
        HTTP应答 执行(const HTTP请求& 请求) override {
            平台_.请求记录.push_back(请求);
            return 平台_.应答器 ? 平台_.应答器(请求) : HTTP应答{};
        }

    private:
        假HTTP平台& 平台_;
    };
};

} // namespace k3
