// Reading the published update and writing its digest line.
#include "update_release.h"

#include "hash/hash.h"
#include "platform/file.h"

#include <openssl/ec.h>
#include <openssl/evp.h>

#include <memory>

namespace k3 {

std::optional<std::string> 读更新文件(const std::string& 路径, std::string& 错误,
                                      std::string_view 什么) {
    auto 字节 = 读整个文件(路径);
    if (!字节) {
        错误 = "cannot read the " + std::string(什么) + " " + 路径;
    }
    return 字节;
}

std::string 摘要行(std::string_view 字节, std::string_view 文件名) {
    return 取SHA256(字节) + "  " + std::string(文件名) + "\n";
}

std::string 错误摘要行(std::string_view 字节, std::string_view 文件名) {
    // Well formed, so that a client gets as far as comparing it.
    return 摘要行(std::string(字节) + "tampered", 文件名);
}

std::string 改动的更新(std::string_view 字节) {
    return std::string(字节) + "altered";
}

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
