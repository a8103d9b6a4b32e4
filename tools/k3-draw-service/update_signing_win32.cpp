// The stranger's signature of an update, made with the Windows CNG primitives (bcrypt.dll).
#include "update_release.h"

#include <windows.h>

#include <bcrypt.h>

#include <array>
#include <cstdint>

namespace k3 {
namespace {

// One DER INTEGER from a 32-byte big-endian unsigned number: leading zeros dropped, one zero put
// back where the top bit would make it negative.
std::string DER整数(const unsigned char* 数) {
    int 起 = 0;
    while (起 < 31 && 数[起] == 0) {
        ++起;
    }
    std::string 值(reinterpret_cast<const char*>(数 + 起), static_cast<std::size_t>(32 - 起));
    if ((static_cast<unsigned char>(值[0]) & 0x80) != 0) {
        值.insert(值.begin(), '\0');
    }
    return std::string{'\x02', static_cast<char>(值.size())} + 值;
}

bool 算摘要(std::string_view 字节, std::array<unsigned char, 32>& 摘要) {
    BCRYPT_ALG_HANDLE 算法 = nullptr;
    if (BCryptOpenAlgorithmProvider(&算法, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0) {
        return false;
    }
    // BCryptHash only reads its input, though it takes it as non-const.
    const bool 成 =
        BCryptHash(算法, nullptr, 0, reinterpret_cast<PUCHAR>(const_cast<char*>(字节.data())),
                   static_cast<ULONG>(字节.size()), 摘要.data(),
                   static_cast<ULONG>(摘要.size())) >= 0;
    BCryptCloseAlgorithmProvider(算法, 0);
    return 成;
}

// A P-256 key made the first time it is needed, kept for the whole run.
BCRYPT_KEY_HANDLE 本次密钥() {
    static const BCRYPT_KEY_HANDLE 钥 = [] {
        BCRYPT_ALG_HANDLE 算法 = nullptr;
        BCRYPT_KEY_HANDLE 新钥 = nullptr;
        if (BCryptOpenAlgorithmProvider(&算法, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0) < 0) {
            return BCRYPT_KEY_HANDLE{};
        }
        if (BCryptGenerateKeyPair(算法, &新钥, 256, 0) < 0 || BCryptFinalizeKeyPair(新钥, 0) < 0) {
            新钥 = nullptr;
        }
        return 新钥;
    }();
    return 钥;
}

} // namespace

std::string 外来签名(std::string_view 字节) {
    std::array<unsigned char, 32> 摘要{};
    const BCRYPT_KEY_HANDLE 钥 = 本次密钥();
    if (钥 == nullptr || !算摘要(字节, 摘要)) {
        return {};
    }
    // CNG signs as r and s side by side, each 32 bytes; the service serves DER.
    std::array<unsigned char, 64> 签名{};
    ULONG 长 = 0;
    if (BCryptSignHash(钥, nullptr, 摘要.data(), static_cast<ULONG>(摘要.size()), 签名.data(),
                       static_cast<ULONG>(签名.size()), &长, 0) < 0 ||
        长 != 签名.size()) {
        return {};
    }
    const std::string 内容 = DER整数(签名.data()) + DER整数(签名.data() + 32);
    return std::string{'\x30', static_cast<char>(内容.size())} + 内容;
}

// Reading a PEM private key is left to the POSIX build, which the tests sign with.
std::string 私钥签名(std::string_view, std::string_view) {
    return {};
}

} // namespace k3
