// A P-256 key pair for signing updates in tests, through OpenSSL: a new one, or the build's test
// pair read from its PEM file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "signature/public_key.h"

struct evp_pkey_st;

namespace k3::测试 {

class 类_测试签名密钥 {
public:
    类_测试签名密钥(); // a pair made now
    explicit 类_测试签名密钥(const std::string& 私钥文件);
    ~类_测试签名密钥();
    类_测试签名密钥(类_测试签名密钥&&) noexcept;

    bool 有效() const { return 钥_ != nullptr; }
    签名公钥 公钥() const;
    // A DER signature over the bytes, as `openssl dgst -sha256 -sign` writes it.
    std::string 签名(std::string_view 字节) const;

private:
    evp_pkey_st* 钥_ = nullptr;
};

} // namespace k3::测试
