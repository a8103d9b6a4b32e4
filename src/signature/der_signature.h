// An ECDSA P-256 signature as `openssl dgst -sign` writes it (DER), read into the fixed-size form
// that signature checks take.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace k3 {

// r and s, each 32 bytes big-endian, one after the other (the IEEE P1363 form CNG wants).
using 原始签名 = std::array<std::uint8_t, 64>;

// The longest DER encoding of a P-256 signature: a sequence of two 33-byte integers.
inline constexpr std::size_t DER签名最大长度 = 72;

// Reads `SEQUENCE { INTEGER r, INTEGER s }` in strict DER: short lengths only, minimal positive
// integers of at most 32 value bytes, neither zero, nothing after the sequence. Anything else,
// including BER's leniencies, gives nothing.
std::optional<原始签名> 读DER签名(std::string_view 字节);

} // namespace k3
