// MD5 through OpenSSL's own MD5 functions.
// OpenSSL 3 marks them deprecated in favour of EVP, but EVP sets up its providers on first use,
// several million instructions, where the plan seeds need a few MD5s of short names at start-up.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include "hash/system_hash.h"

namespace k3 {

bool 系统MD5(std::string_view 字节, std::span<std::uint8_t> 出) {
    if (出.size() != MD5_DIGEST_LENGTH) {
        return false;
    }
    MD5_CTX 上下文;
    return MD5_Init(&上下文) == 1 && MD5_Update(&上下文, 字节.data(), 字节.size()) == 1 &&
           MD5_Final(出.data(), &上下文) == 1;
}

} // namespace k3
