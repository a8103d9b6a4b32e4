// The stranger's signature of an update, made with OpenSSL.
#include "update_release.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace k3 {

namespace {

std::string 签名(EVP_PKEY* 钥, std::string_view 字节) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> 上下文(EVP_MD_CTX_new(),
                                                                   EVP_MD_CTX_free);
    std::size_t 长 = 0;
    if (钥 == nullptr || !上下文 ||
        EVP_DigestSignInit(上下文.get(), nullptr, EVP_sha256(), nullptr, 钥) != 1 ||
        EVP_DigestSign(上下文.get(), nullptr, &长,
                       reinterpret_cast<const unsigned char*>(字节.data()), 字节.size()) != 1) {
        return {};
    }
    std::string 结果(长, '\0');
    if (EVP_DigestSign(上下文.get(), reinterpret_cast<unsigned char*>(结果.data()), &长,
                       reinterpret_cast<const unsigned char*>(字节.data()), 字节.size()) != 1) {
        return {};
    }
    结果.resize(长);
    return 结果;
}

} // namespace

std::string 外来签名(std::string_view 字节) {
    // One key for the whole run, made the first time it is needed.
    static const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> 钥(EVP_EC_gen("P-256"),
                                                                        EVP_PKEY_free);
    return 签名(钥.get(), 字节);
}

std::string 私钥签名(std::string_view 私钥PEM, std::string_view 字节) {
    std::unique_ptr<BIO, decltype(&BIO_free)> 输入(
        BIO_new_mem_buf(私钥PEM.data(), static_cast<int>(私钥PEM.size())), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> 钥(
        输入 ? PEM_read_bio_PrivateKey(输入.get(), nullptr, nullptr, nullptr) : nullptr,
        EVP_PKEY_free);
    return 签名(钥.get(), 字节);
}

} // namespace k3
