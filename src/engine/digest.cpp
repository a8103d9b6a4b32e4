// Seeds from the MD5 of names; the digest itself comes from the system's library.
#include "engine/digest.h"

#include "hash/hash.h"
#include "text/gbk.h"
#include "text/hex.h"

namespace k3 {
namespace {

// The number the first 2 × `字节数` hex digits of the text's MD5 spell: its first bytes,
// big-endian.
std::uint32_t 前缀值(std::string_view utf8, int 字节数) {
    const auto 摘要 = 算MD5(转GBK(utf8));
    std::uint32_t 值 = 0;
    for (int i = 0; i < 字节数; ++i) {
        值 = (值 << 8) | 摘要[static_cast<std::size_t>(i)];
    }
    return 值;
}

} // namespace

std::string 取MD5(std::string_view utf8) {
    const auto 摘要 = 算MD5(转GBK(utf8));
    return 字节到小写十六进制(
        std::string_view(reinterpret_cast<const char*>(摘要.data()), 摘要.size()));
}

std::int32_t 计划员种子(std::string_view 计划员) {
    const auto 值 = static_cast<std::int32_t>(前缀值(计划员, 4));
    // The absolute value of INT32_MIN does not exist; it keeps its value, as two's complement does.
    return 值 == INT32_MIN ? 值 : (值 < 0 ? -值 : 值);
}

std::int32_t 计划种子(std::string_view 计划名) {
    return static_cast<std::int32_t>(前缀值(计划名, 3));
}

} // namespace k3
