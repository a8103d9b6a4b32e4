// A P-256 SubjectPublicKeyInfo has one encoding: a fixed header, then the 65-byte point.
#include "signature/public_key.h"

#include <algorithm>

namespace k3 {
namespace {

// SEQUENCE { SEQUENCE { id-ecPublicKey, prime256v1 }, BIT STRING (66 bytes, no unused bits) }.
constexpr std::string_view P256头("\x30\x59\x30\x13\x06\x07\x2a\x86\x48\xce\x3d\x02\x01\x06\x08\x2a"
                                  "\x86\x48\xce\x3d\x03\x01\x07\x03\x42\x00",
                                  26);

} // namespace

std::optional<签名公钥> 读公钥(std::string_view SPKI) {
    签名公钥 公钥;
    if (SPKI.size() != P256头.size() + 公钥.点.size() || !SPKI.starts_with(P256头) ||
        SPKI[P256头.size()] != '\x04') {
        return std::nullopt;
    }
    std::copy(SPKI.begin() + P256头.size(), SPKI.end(), 公钥.点.begin());
    return 公钥;
}

} // namespace k3
