// UTF-8 and GBK conversion through the Windows code-page functions (code page 936).
#include "text/gbk.h"

#include "text/code_page_win32.h"
#include "text/utf8.h"

#include <windows.h>

namespace k3 {
namespace {

constexpr UINT 代码页GBK = 936;

// One UTF-16 character (one or two units) in GBK, or nothing when GBK has no such character.
// The default-character flag is the only reliable sign: a best-fit mapping must not pass.
bool 单字转GBK(std::wstring_view 字, std::string& 出) {
    BOOL 用了默认 = FALSE;
    const int 长 = WideCharToMultiByte(代码页GBK, WC_NO_BEST_FIT_CHARS, 字.data(),
                                       static_cast<int>(字.size()), nullptr, 0, nullptr, &用了默认);
    // A single byte above 0x7F is code page 936's euro sign, which GBK proper does not have.
    if (长 <= 0 || 用了默认 || 长 > 2) {
        return false;
    }
    std::string 字节(static_cast<std::size_t>(长), '\0');
    WideCharToMultiByte(代码页GBK, WC_NO_BEST_FIT_CHARS, 字.data(), static_cast<int>(字.size()),
                        字节.data(), 长, nullptr, &用了默认);
    if (长 == 1 && static_cast<unsigned char>(字节[0]) >= 0x80) {
        return false;
    }
    出 += 字节;
    return true;
}

} // namespace

std::string 转GBK(std::string_view utf8) {
    std::string 结果;
    结果.reserve(utf8.size());
    std::wstring 宽;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto 首 = static_cast<unsigned char>(utf8[i]);
        if (首 < 0x80) {
            结果 += static_cast<char>(首);
            ++i;
            continue;
        }
        // Converts character by character so that each invalid sequence or unmappable character
        // becomes exactly one "?", with the rest of a bad sequence's continuation bytes skipped.
        const std::size_t 长 = UTF8序列长度(utf8.substr(i));
        if (长 == 0 || !无误宽化(utf8.substr(i, 长), CP_UTF8, 宽)) {
            结果 += '?';
            ++i;
            while (i < utf8.size() && 是UTF8后续字节(utf8[i])) {
                ++i;
            }
            continue;
        }
        if (!单字转GBK(宽, 结果)) {
            结果 += '?';
        }
        i += 长;
    }
    return 结果;
}

std::string 转UTF8(std::string_view gbk) {
    std::string 结果;
    结果.reserve(gbk.size() * 3 / 2);
    std::wstring 宽;
    std::size_t i = 0;
    while (i < gbk.size()) {
        const auto 首 = static_cast<unsigned char>(gbk[i]);
        if (首 < 0x80) {
            结果 += static_cast<char>(首);
            ++i;
            continue;
        }
        // A double-byte character: lead byte 0x81-0xFE, trail byte 0x40-0xFE but not 0x7F.
        const auto 尾 = i + 1 < gbk.size() ? static_cast<unsigned char>(gbk[i + 1]) : 0u;
        if (首 >= 0x81 && 首 <= 0xFE && 尾 >= 0x40 && 尾 <= 0xFE && 尾 != 0x7F &&
            无误宽化(gbk.substr(i, 2), 代码页GBK, 宽) && 宽.size() == 1) {
            结果 += 窄化(宽);
            i += 2;
            continue;
        }
        // 0x80 is the euro sign in code page 936 but not in GBK proper; like any other byte
        // that starts no character it becomes one replacement character.
        结果 += "\xEF\xBF\xBD";
        ++i;
    }
    return 结果;
}

std::size_t GBK字节数(std::string_view utf8) {
    return 转GBK(utf8).size();
}

} // namespace k3
