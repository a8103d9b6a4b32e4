// SHA-256 through the Windows CNG primitives (bcrypt.dll).
#include "tools/updater/sha256.h"

#include <windows.h>

#include <bcrypt.h>

#include <array>

#include "text/hex.h"

namespace k3 {

std::string 取SHA256(std::string_view 字节) {
    BCRYPT_ALG_HANDLE 算法 = nullptr;
    if (BCryptOpenAlgorithmProvider(&算法, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0) {
        return {};
    }
    std::array<unsigned char, 32> 摘要{};
    // BCryptHash takes a non-const input pointer but only reads it; downloads are capped far
    // below its 32-bit length.
    const NTSTATUS 状态 =
        BCryptHash(算法, nullptr, 0, reinterpret_cast<PUCHAR>(const_cast<char*>(字节.data())),
                   static_cast<ULONG>(字节.size()), 摘要.data(), static_cast<ULONG>(摘要.size()));
    BCryptCloseAlgorithmProvider(算法, 0);
    if (状态 < 0) {
        return {};
    }
    return 字节到小写十六进制(
        std::string_view(reinterpret_cast<const char*>(摘要.data()), 摘要.size()));
}

} // namespace k3
