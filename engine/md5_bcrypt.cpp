// MD5 through the Windows CNG primitives (bcrypt.dll).
#include "engine/md5.h"

#include <windows.h>

#include <bcrypt.h>

namespace k3 {

std::array<std::uint8_t, 16> 算MD5(std::string_view 字节) {
    std::array<std::uint8_t, 16> 摘要{};
    BCRYPT_ALG_HANDLE 算法 = nullptr;
    if (BCryptOpenAlgorithmProvider(&算法, BCRYPT_MD5_ALGORITHM, nullptr, 0) < 0) {
        return 摘要;
    }
    // BCryptHash takes a non-const input pointer but only reads it.
    BCryptHash(算法, nullptr, 0, reinterpret_cast<PUCHAR>(const_cast<char*>(字节.data())),
               static_cast<ULONG>(字节.size()), 摘要.data(), static_cast<ULONG>(摘要.size()));
    BCryptCloseAlgorithmProvider(算法, 0);
    return 摘要;
}

} // namespace k3
