// SHA-256 as the updates compare it, over the system's hash call.
#include "hash/hash.h"

#include "hash/system_hash.h"
#include "text/hex.h"

namespace k3 {

std::string 取SHA256(std::string_view 字节) {
    std::array<std::uint8_t, 32> 摘要{};
    if (!系统散列(散列算法::SHA256, 字节, 摘要)) {
        return {};
    }
    return 字节到小写十六进制(
        std::string_view(reinterpret_cast<const char*>(摘要.data()), 摘要.size()));
}

} // namespace k3
