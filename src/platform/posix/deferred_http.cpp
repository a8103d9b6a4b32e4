// HTTP through libcurl loaded when the first request is made, from the small shared object that
// holds the libcurl implementation: the program starts without libcurl and the tree of libraries
// it needs (TLS, Kerberos, LDAP, SSH), which then load on the service thread, not on the way to
// the first window.
#include "platform/http.h"

#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <string>

namespace k3 {

namespace {

extern "C" {
using 工厂函数 = HTTP平台* (*)();
}

class 延迟平台状态 {
public:
    explicit 延迟平台状态(std::string 模块路径) : 模块路径_(std::move(模块路径)) {}

    // The real platform, loaded on first use; nullptr when the module cannot be loaded.
    HTTP平台* 取平台() {
        std::call_once(一次_, [this] {
            void* 模块 = ::dlopen(模块路径_.c_str(), RTLD_NOW | RTLD_LOCAL);
            auto 工厂 = 模块
                            ? reinterpret_cast<工厂函数>(::dlsym(模块, "k3_curl_http_platform_new"))
                            : nullptr;
            if (!工厂) {
                std::fprintf(stderr, "cannot load the HTTP library %s: %s\n", 模块路径_.c_str(),
                             ::dlerror());
                return;
            }
            // The module stays loaded for the life of the process, as its connections may.
            std::unique_ptr<HTTP平台> 平台(工厂());
            std::lock_guard 锁(锁_);
            平台_ = std::move(平台);
            if (已中止_) {
                平台_->中止();
            }
        });
        return 平台_.get();
    }
    // From any thread; a platform loaded later is stopped as it comes.
    void 中止() {
        std::lock_guard 锁(锁_);
        已中止_ = true;
        if (平台_) {
            平台_->中止();
        }
    }

private:
    std::string 模块路径_;
    std::once_flag 一次_;
    std::mutex 锁_;                  // guards 平台_ as it is set, and 已中止_
    std::unique_ptr<HTTP平台> 平台_; // set once, in 取平台's call_once
    bool 已中止_ = false;
};

class 延迟连接 final : public HTTP连接 {
public:
    延迟连接(std::shared_ptr<延迟平台状态> 状态, const HTTP设置& 设置)
        : 状态_(std::move(状态)), 设置_(设置) {}

    HTTP应答 执行(const HTTP请求& 请求) override {
        if (!连接_) {
            HTTP平台* 平台 = 状态_->取平台();
            if (!平台) {
                return {};
            }
            连接_ = 平台->新建连接(设置_);
        }
        return 连接_->执行(请求);
    }

private:
    std::shared_ptr<延迟平台状态> 状态_;
    HTTP设置 设置_;
    std::unique_ptr<HTTP连接> 连接_;
};

class 延迟HTTP平台 final : public HTTP平台 {
public:
    explicit 延迟HTTP平台(std::string 模块路径)
        : 状态_(std::make_shared<延迟平台状态>(std::move(模块路径))) {}

    std::unique_ptr<HTTP连接> 新建连接(const HTTP设置& 设置) override {
        return std::make_unique<延迟连接>(状态_, 设置);
    }
    void 中止() override { 状态_->中止(); }

private:
    std::shared_ptr<延迟平台状态> 状态_;
};

} // namespace

std::unique_ptr<HTTP平台> 新建延迟载入HTTP平台(std::string 模块路径) {
    return std::make_unique<延迟HTTP平台>(std::move(模块路径));
}

} // namespace k3
