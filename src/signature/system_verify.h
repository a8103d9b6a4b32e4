// The one call each system's cryptography library answers: an ECDSA P-256 check of a digest.
#pragma once

#include <array>
#include <cstdint>

#include "signature/der_signature.h"
#include "signature/public_key.h"

namespace k3 {

// True when `签名` is valid for the SHA-256 digest `摘要` under `公钥`; false for an invalid
// signature, a point not on the curve or any failure of the library.
bool 系统验签(const 签名公钥& 公钥, const std::array<std::uint8_t, 32>& 摘要, const 原始签名& 签名);

} // namespace k3
