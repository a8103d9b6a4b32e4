// Standard output and error on Windows: a console is written in UTF-16 (WriteConsoleW), which it
// shows rightly whatever its code page, where the UTF-8 bytes would be read in code page 936 or
// 437 and come out garbled; a file or a pipe gets the UTF-8 bytes unchanged.
#include "platform/console.h"

#include "text/code_page_win32.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <windows.h>

namespace k3 {
namespace {

// Older consoles refuse a single write of more than about 64 KB.
constexpr std::size_t 每次字符 = 8192;

bool 写控制台(HANDLE 控制台, std::string_view 文本) {
    const std::wstring 宽 = 宽化(文本);
    std::size_t 已写 = 0;
    while (已写 < 宽.size()) {
        std::size_t 这次 = std::min(每次字符, 宽.size() - 已写);
        // Half a surrogate pair would show as two replacement characters.
        if (这次 < 宽.size() - 已写 && 这次 > 1 && IS_HIGH_SURROGATE(宽[已写 + 这次 - 1])) {
            --这次;
        }
        DWORD 写出 = 0;
        if (!WriteConsoleW(控制台, 宽.data() + 已写, static_cast<DWORD>(这次), &写出, nullptr) ||
            写出 == 0) {
            return false;
        }
        已写 += 写出;
    }
    return true;
}

} // namespace

bool 写标准流(标准流 流, std::string_view 文本) {
    std::FILE* 文件 = 流 == 标准流::输出 ? stdout : stderr;
    const HANDLE 句柄 = GetStdHandle(流 == 标准流::输出 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD 模式 = 0;
    if (句柄 != nullptr && 句柄 != INVALID_HANDLE_VALUE && GetConsoleMode(句柄, &模式)) {
        // What the C runtime holds goes out first, so that the order stays.
        std::fflush(文件);
        return 写控制台(句柄, 文本);
    }
    const bool 写完 = std::fwrite(文本.data(), 1, 文本.size(), 文件) == 文本.size();
    return std::fflush(文件) == 0 && 写完;
}

} // namespace k3
