// ECDSA checks through the Windows CNG primitives (bcrypt.dll), which take r and s side by side.
#include "signature/system_verify.h"

#include <windows.h>

#include <bcrypt.h>

#include <cstring>

namespace k3 {

bool 系统验签(const 签名公钥& 公钥, const std::array<std::uint8_t, 32>& 摘要,
              const 原始签名& 签名) {
    BCRYPT_ALG_HANDLE 算法 = nullptr;
    if (BCryptOpenAlgorithmProvider(&算法, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0) < 0) {
        return false;
    }
    // The public blob: its header, then X and Y without the point's leading 0x04.
    unsigned char 块[sizeof(BCRYPT_ECCKEY_BLOB) + 64];
    BCRYPT_ECCKEY_BLOB 头{BCRYPT_ECDSA_PUBLIC_P256_MAGIC, 32};
    std::memcpy(块, &头, sizeof 头);
    std::memcpy(块 + sizeof 头, 公钥.点.data() + 1, 64);
    BCRYPT_KEY_HANDLE 钥 = nullptr;
    bool 有效 = false;
    if (BCryptImportKeyPair(算法, nullptr, BCRYPT_ECCPUBLIC_BLOB, &钥, 块, sizeof 块, 0) >= 0) {
        // The call only reads its buffers, though it takes them as non-const.
        有效 = BCryptVerifySignature(
                   钥, nullptr, const_cast<PUCHAR>(摘要.data()), static_cast<ULONG>(摘要.size()),
                   const_cast<PUCHAR>(签名.data()), static_cast<ULONG>(签名.size()), 0) == 0;
        BCryptDestroyKey(钥);
    }
    BCryptCloseAlgorithmProvider(算法, 0);
    return 有效;
}

} // namespace k3
