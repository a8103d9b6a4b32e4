// The digest once, then each key in turn.
#include "signature/signature.h"

#include "hash/system_hash.h"
#include "signature/system_verify.h"

namespace k3 {

bool 签名有效(std::string_view 字节, const 原始签名& 签名, std::span<const 签名公钥> 公钥表) {
    std::array<std::uint8_t, 32> 摘要{};
    if (!系统散列(散列算法::SHA256, 字节, 摘要)) {
        return false;
    }
    for (const auto& 公钥 : 公钥表) {
        if (系统验签(公钥, 摘要, 签名)) {
            return true;
        }
    }
    return false;
}

} // namespace k3
