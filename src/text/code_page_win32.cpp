// Code-page conversions through MultiByteToWideChar and WideCharToMultiByte.
#include "text/code_page_win32.h"

#include <windows.h>

namespace k3 {
namespace {

bool 转宽(std::string_view 文本, unsigned 代码页, DWORD 标志, std::wstring& 出) {
    出.clear();
    if (文本.empty()) {
        return true;
    }
    const int 源长 = static_cast<int>(文本.size());
    const int 长 = MultiByteToWideChar(代码页, 标志, 文本.data(), 源长, nullptr, 0);
    if (长 <= 0) {
        return false;
    }
    出.resize(static_cast<std::size_t>(长));
    MultiByteToWideChar(代码页, 标志, 文本.data(), 源长, 出.data(), 长);
    return true;
}

} // namespace

std::wstring 宽化(std::string_view 文本, unsigned 代码页) {
    std::wstring 出;
    转宽(文本, 代码页, 0, 出);
    return 出;
}

bool 无误宽化(std::string_view 文本, unsigned 代码页, std::wstring& 出) {
    return 转宽(文本, 代码页, MB_ERR_INVALID_CHARS, 出);
}

std::string 窄化(std::wstring_view 宽文本, unsigned 代码页) {
    if (宽文本.empty()) {
        return {};
    }
    const int 源长 = static_cast<int>(宽文本.size());
    const int 长 =
        WideCharToMultiByte(代码页, 0, 宽文本.data(), 源长, nullptr, 0, nullptr, nullptr);
    std::string 出(static_cast<std::size_t>(长 > 0 ? 长 : 0), '\0');
    if (长 > 0) {
        WideCharToMultiByte(代码页, 0, 宽文本.data(), 源长, 出.data(), 长, nullptr, nullptr);
    }
    return 出;
}

} // namespace k3
