// MD5 as the plan seeds take it, over the system's MD5 call; apart from SHA-256, so that a
// program needing only this links nothing more of the cryptography library.
#include "hash/hash.h"
#include "hash/system_hash.h"

namespace k3 {

std::array<std::uint8_t, 16> 算MD5(std::string_view 字节) {
    std::array<std::uint8_t, 16> 摘要{};
    if (!系统MD5(字节, 摘要)) {
        摘要.fill(0);
    }
    return 摘要;
}

} // namespace k3
