// MD5 through OpenSSL's EVP interface.
#include "engine/md5.h"

#include <openssl/evp.h>

namespace k3 {

std::array<std::uint8_t, 16> 算MD5(std::string_view 字节) {
    std::array<std::uint8_t, 16> 摘要{};
    unsigned int 长度 = 0;
    EVP_Digest(字节.data(), 字节.size(), 摘要.data(), &长度, EVP_md5(), nullptr);
    return 摘要;
}

} // namespace k3
