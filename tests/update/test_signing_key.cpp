// Test signing keys over OpenSSL's EVP interface.
#include "tests/update/test_signing_key.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <utility>

namespace k3::测试 {

类_测试签名密钥::类_测试签名密钥() : 钥_(EVP_EC_gen("P-256")) {}

// A file that cannot be opened or holds no readable private key leaves 钥_ null, which 有效()
// reports; nothing is thrown.
类_测试签名密钥::类_测试签名密钥(const std::string& 私钥文件) {
    if (std::FILE* f = std::fopen(私钥文件.c_str(), "rb")) {
        钥_ = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
        std::fclose(f);
    }
}

类_测试签名密钥::~类_测试签名密钥() {
    EVP_PKEY_free(钥_);
}

// The source is left holding null, so only one of the two destructors frees the pair.
类_测试签名密钥::类_测试签名密钥(类_测试签名密钥&& 另) noexcept
    : 钥_(std::exchange(另.钥_, nullptr)) {}

签名公钥 类_测试签名密钥::公钥() const {
    // With a null pointer passed in, i2d_PUBKEY allocates the buffer itself, hence the
    // OPENSSL_free below.
    unsigned char* 编码 = nullptr;
    const int 长 = i2d_PUBKEY(钥_, &编码);
    const auto 公钥 =
        长 > 0 ? 读公钥(std::string_view(reinterpret_cast<const char*>(编码), 长)) : std::nullopt;
    OPENSSL_free(编码);
    return 公钥.value_or(签名公钥{});
}

std::string 类_测试签名密钥::签名(std::string_view 字节) const {
    EVP_MD_CTX* 上下文 = EVP_MD_CTX_new();
    std::size_t 长 = 0;
    std::string 出;
    const auto* 数据 = reinterpret_cast<const unsigned char*>(字节.data());
    // The call without an output buffer yields only the maximum length. A DER ECDSA signature
    // varies in size, so the second call stores the real length in 长 and the string is cut to it.
    if (上下文 != nullptr && EVP_DigestSignInit(上下文, nullptr, EVP_sha256(), nullptr, 钥_) == 1 &&
        EVP_DigestSign(上下文, nullptr, &长, 数据, 字节.size()) == 1) {
        出.resize(长);
        if (EVP_DigestSign(上下文, reinterpret_cast<unsigned char*>(出.data()), &长, 数据,
                           字节.size()) == 1) {
            出.resize(长);
        } else {
            出.clear();
        }
    }
    EVP_MD_CTX_free(上下文);
    return 出;
}

} // namespace k3::测试
