// Digests through OpenSSL: SHA-256 through the EVP interface, MD5 by its own functions.
#include "hash/system_hash.h"

#include <openssl/evp.h>

#include <algorithm>

namespace k3 {

bool 系统散列(散列算法 算法, std::string_view 字节, std::span<std::uint8_t> 出) {
    if (算法 == 散列算法::MD5) {
        return 系统MD5(字节, 出);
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
