// Digests through OpenSSL: MD5 by its own functions, SHA-256 through the EVP interface.
// OpenSSL 3 marks the MD5 functions deprecated in favour of EVP, but EVP sets up its providers on
// first use, several million instructions, where the plan seeds need a few MD5s of short names at
// start-up.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "hash/system_hash.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <algorithm>

namespace k3 {
namespace {

bool MD5摘要(std::string_view 字节, std::span<std::uint8_t> 出) {
    if (出.size() != MD5_DIGEST_LENGTH) {
        return false;
    }
    MD5_CTX 上下文;
    return MD5_Init(&上下文) == 1 && MD5_Update(&上下文, 字节.data(), 字节.size()) == 1 &&
           MD5_Final(出.data(), &上下文) == 1;
}

} // namespace

bool 系统散列(散列算法 算法, std::string_view 字节, std::span<std::uint8_t> 出) {
    if (算法 == 散列算法::MD5) {
        return MD5摘要(字节, 出);
    }
    unsigned char 摘要[EVP_MAX_MD_SIZE];
    unsigned int 长度 = 0;
    if (EVP_Digest(字节.data(), 字节.size(), 摘要, &长度, EVP_sha256(), nullptr) != 1 ||
        长度 != 出.size()) {
        return false;
    }
    std::copy_n(摘要, 长度, 出.begin());
    return true;
}

} // namespace k3
