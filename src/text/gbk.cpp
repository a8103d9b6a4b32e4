// UTF-8 and GBK conversion through glibc's iconv.
#include "text/gbk.h"

#include <cerrno>
#include <iconv.h>

#include "text/utf8.h"

namespace k3 {
namespace {

// Converts with `句柄`; on an invalid or incomplete sequence skips `跳过` input bytes and writes
// `替代` instead, so that conversion always finishes.
std::string 转换(const char* 目标, const char* 来源, std::string_view 输入, std::string_view 替代) {
    iconv_t 句柄 = iconv_open(目标, 来源);
    if (句柄 == reinterpret_cast<iconv_t>(-1)) {
        return std::string(输入);
    }
    std::string 结果;
    结果.reserve(输入.size() * 3 / 2 + 4);
    char* 入 = const_cast<char*>(输入.data());
    std::size_t 入余 = 输入.size();
    char 缓冲[1024];
    while (入余 > 0) {
        char* 出 = 缓冲;
        std::size_t 出余 = sizeof 缓冲;
        const std::size_t 结 = iconv(句柄, &入, &入余, &出, &出余);
        结果.append(缓冲, static_cast<std::size_t>(出 - 缓冲));
        if (结 == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ or EINVAL: skip one byte (or the rest of a UTF-8 sequence) and mark it.
            std::size_t 跳过 = 1;
            if (std::string_view(来源) == "UTF-8") {
                while (跳过 < 入余 && 是UTF8后续字节(入[跳过])) {
                    ++跳过;
                }
            }
            入 += 跳过;
            入余 -= 跳过;
            结果.append(替代);
            iconv(句柄, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(句柄);
    return 结果;
}

} // namespace

std::string 转GBK(std::string_view utf8) {
    return 转换("GBK", "UTF-8", utf8, "?");
}

std::string 转UTF8(std::string_view gbk) {
    return 转换("UTF-8", "GBK", gbk, "\xEF\xBF\xBD");
}

std::size_t GBK字节数(std::string_view utf8) {
    return 转GBK(utf8).size();
}

} // namespace k3
