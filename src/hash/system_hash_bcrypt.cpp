// Digests through the Windows CNG primitives (bcrypt.dll).
#include "hash/system_hash.h"

#include <windows.h>

#include <bcrypt.h>

namespace k3 {

bool 系统散列(散列算法 算法, std::string_view 字节, std::span<std::uint8_t> 出) {
    BCRYPT_ALG_HANDLE 句柄 = nullptr;
    const wchar_t* 名 = 算法 == 散列算法::MD5 ? BCRYPT_MD5_ALGORITHM : BCRYPT_SHA256_ALGORITHM;
    if (BCryptOpenAlgorithmProvider(&句柄, 名, nullptr, 0) < 0) {
        return false;
    }
    // BCryptHash takes a non-const input pointer but only reads it; downloads are capped far
    // below its 32-bit length.
    const NTSTATUS 状态 =
        BCryptHash(句柄, nullptr, 0, reinterpret_cast<PUCHAR>(const_cast<char*>(字节.data())),
                   static_cast<ULONG>(字节.size()), 出.data(), static_cast<ULONG>(出.size()));
    BCryptCloseAlgorithmProvider(句柄, 0);
    return 状态 >= 0;
}

bool 系统MD5(std::string_view 字节, std::span<std::uint8_t> 出) {
    return 系统散列(散列算法::MD5, 字节, 出);
}

} // namespace k3
