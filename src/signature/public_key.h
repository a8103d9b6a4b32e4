// A publisher's ECDSA P-256 public key, as the program carries it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace k3 {

// The uncompressed curve point: 0x04, then X and Y, 32 bytes each.
struct 签名公钥 {
    std::array<std::uint8_t, 65> 点{};
};

// The key in a SubjectPublicKeyInfo (what `openssl pkey -pubout -outform DER` writes), when it is
// a P-256 key with its point uncompressed; nothing for any other key or encoding.
std::optional<签名公钥> 读公钥(std::string_view SPKI);

} // namespace k3
