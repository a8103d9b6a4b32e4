// Conversions between UTF-8 and UTF-16 through the system's own converter.
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace k3 {

// Each direction asks the converter for the length first, then fills a string of exactly that
// size. Source lengths are passed explicitly, so the views need no terminator and none is counted
// in the result.
std::wstring 宽化(std::string_view UTF8文本) {
    if (UTF8文本.empty()) {
        return {};
    }
    const int 源长 = static_cast<int>(UTF8文本.size());
    const int 长 = MultiByteToWideChar(CP_UTF8, 0, UTF8文本.data(), 源长, nullptr, 0);
    std::wstring 出(static_cast<std::size_t>(长 > 0 ? 长 : 0), L'\0');
    if (长 > 0) {
        MultiByteToWideChar(CP_UTF8, 0, UTF8文本.data(), 源长, 出.data(), 长);
    }
    return 出;
}

std::string 窄化(std::wstring_view 宽文本) {
    if (宽文本.empty()) {
        return {};
    }
    const int 源长 = static_cast<int>(宽文本.size());
    const int 长 =
        WideCharToMultiByte(CP_UTF8, 0, 宽文本.data(), 源长, nullptr, 0, nullptr, nullptr);
    // A length of 0 here means the conversion failed, and the caller gets an empty string.
    std::string 出(static_cast<std::size_t>(长 > 0 ? 长 : 0), '\0');
    if (长 > 0) {
        WideCharToMultiByte(CP_UTF8, 0, 宽文本.data(), 源长, 出.data(), 长, nullptr, nullptr);
    }
    return 出;
}

} // namespace k3
