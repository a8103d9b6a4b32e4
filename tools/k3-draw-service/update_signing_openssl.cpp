// The stranger's signature of an update, made with OpenSSL.
#include "update_release.h"

#include <openssl/ec.h>
#include <openssl/evp.h>

#include <memory>

namespace k3 {

std::string 外来签名(std::string_view 字节) {
    // One key for the whole run, made the first time it is needed.
    static const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> 钥(EVP_EC_gen("P-256"),
                                                                        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> 上下文(EVP_MD_CTX_new(),
                                                                   EVP_MD_CTX_free);
    std::size_t 长 = 0;
    if (!钥 || !上下文 ||
        EVP_DigestSignInit(上下文.get(), nullptr, EVP_sha256(), nullptr, 钥.get()) != 1 ||
        EVP_DigestSign(上下文.get(), nullptr, &长,
                       reinterpret_cast<const unsigned char*>(字节.data()), 字节.size()) != 1) {
        return {};
    }
    std::string 签名(长, '\0');
    if (EVP_DigestSign(上下文.get(), reinterpret_cast<unsigned char*>(签名.data()), &长,
                       reinterpret_cast<const unsigned char*>(字节.data()), 字节.size()) != 1) {
        return {};
    }
    签名.resize(长);
    return 签名;
}

} // namespace k3
