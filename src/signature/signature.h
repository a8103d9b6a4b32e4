// Whether some bytes carry a publisher's ECDSA P-256 / SHA-256 signature.
#pragma once

#include <span>
#include <string_view>

#include "signature/der_signature.h"
#include "signature/public_key.h"

namespace k3 {

// True when the signature verifies over the bytes with one of the keys. A signature by another
// key and one over other bytes look alike: both are simply not valid.
bool 签名有效(std::string_view 字节, const 原始签名& 签名, std::span<const 签名公钥> 公钥表);

} // namespace k3
