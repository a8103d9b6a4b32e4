// SHA-256 through OpenSSL's EVP interface.
#include "tools/updater/sha256.h"

#include <openssl/evp.h>

#include "text/hex.h"

namespace k3 {

// Hashes everything in one call and encodes just the 长度 bytes reported, 32 for SHA-256, hence 64
// digits.
std::string 取SHA256(std::string_view 字节) {
    unsigned char 摘要[EVP_MAX_MD_SIZE];
    unsigned int 长度 = 0;
    EVP_Digest(字节.data(), 字节.size(), 摘要, &长度, EVP_sha256(), nullptr);
    return 字节到小写十六进制(std::string_view(reinterpret_cast<const char*>(摘要), 长度));
}

} // namespace k3
