// The public keys whose signatures an update must carry, built into the program.
#pragma once

#include <span>

#include "signature/public_key.h"

namespace k3 {

std::span<const 签名公钥> 内置更新公钥();

} // namespace k3
