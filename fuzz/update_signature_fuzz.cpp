// Fuzzes the release signature file the updater downloads, against OpenSSL's own DER reader: what
// the updater accepts must be exactly the canonical encodings OpenSSL reads to the same r and s.
#include <openssl/bn.h>
#include <openssl/ec.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "signature/signature.h"
#include "tools/updater/release_signature.h"

namespace {

// Whether OpenSSL reads the bytes as a signature whose DER encoding they are, with r and s in
// 1 .. 2^256-1; the two integers right-aligned in `出` when so.
bool OpenSSL读得(const std::uint8_t* 数据, std::size_t 长度, k3::原始签名& 出) {
    const unsigned char* 读 = 数据;
    ECDSA_SIG* 签名 = d2i_ECDSA_SIG(nullptr, &读, static_cast<long>(长度));
    if (签名 == nullptr) {
        return false;
    }
    bool 是 = 读 == 数据 + 长度;
    unsigned char* 编码 = nullptr;
    const int 编码长 = i2d_ECDSA_SIG(签名, &编码);
    是 = 是 && 编码长 == static_cast<int>(长度) && std::memcmp(编码, 数据, 长度) == 0;
    const BIGNUM* r = ECDSA_SIG_get0_r(签名);
    const BIGNUM* s = ECDSA_SIG_get0_s(签名);
    for (const BIGNUM* n : {r, s}) {
        是 = 是 && !BN_is_negative(n) && !BN_is_zero(n) && BN_num_bytes(n) <= 32;
    }
    if (是) {
        BN_bn2binpad(r, 出.data(), 32);
        BN_bn2binpad(s, 出.data() + 32, 32);
    }
    OPENSSL_free(编码);
    ECDSA_SIG_free(签名);
    return 是;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 字节(reinterpret_cast<const char*>(数据), 长度);
    const k3::签名文件 文件 = k3::读签名文件(字节);
    if (文件.签名.has_value() == !文件.问题.empty()) {
        std::abort(); // either a signature or a reason, never both or neither
    }
    k3::原始签名 OpenSSL的{};
    const bool 规范 = OpenSSL读得(数据, 长度, OpenSSL的);
    if (文件.签名) {
        if (!规范 || *文件.签名 != OpenSSL的) {
            std::abort();
        }
        // Any r and s, in range or not, are only ever a failed check.
        k3::签名公钥 公钥;
        公钥.点 = {0x04, 0x86, 0x10, 0xda, 0x1c, 0x05, 0x72, 0xee, 0xe4, 0xd5, 0xd1, 0x36, 0x01,
                   0xb1, 0x2e, 0x6a, 0xa4, 0xd4, 0x7a, 0x1e, 0x61, 0x53, 0xa1, 0xd9, 0xf6, 0x65,
                   0x10, 0xdf, 0x72, 0x10, 0x0f, 0x58, 0x02, 0xf1, 0xcc, 0xf6, 0x42, 0xf2, 0x2c,
                   0xb1, 0x5e, 0xa2, 0x1b, 0xb8, 0x7c, 0xc7, 0x6f, 0xe9, 0x34, 0x83, 0x36, 0xbf,
                   0x7b, 0x13, 0xde, 0xab, 0x0d, 0x20, 0xd7, 0x36, 0xa1, 0x0b, 0xd4, 0x58, 0x5f};
        (void)k3::签名有效("K3 release signature vector", *文件.签名, {&公钥, 1});
    } else if (规范) {
        std::abort(); // a canonical signature OpenSSL reads was refused
    }
    return 0;
}
