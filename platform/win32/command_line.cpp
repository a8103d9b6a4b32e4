// Reads the wide command line so that arguments outside the ANSI code page survive.
#include "platform/win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

namespace k3 {

std::vector<std::string> UTF8命令行() {
    std::vector<std::string> 参数;
    int 个数 = 0;
    LPWSTR* 宽参数 = CommandLineToArgvW(GetCommandLineW(), &个数);
    if (宽参数 == nullptr) {
        return 参数;
    }
    for (int i = 0; i < 个数; ++i) {
        const int 长 = WideCharToMultiByte(CP_UTF8, 0, 宽参数[i], -1, nullptr, 0, nullptr, nullptr);
        std::string 文本(static_cast<std::size_t>(长 > 0 ? 长 : 1), '\0');
        if (长 > 0) {
            WideCharToMultiByte(CP_UTF8, 0, 宽参数[i], -1, 文本.data(), 长, nullptr, nullptr);
        }
        文本.pop_back(); // the terminating zero
        参数.push_back(std::move(文本));
    }
    LocalFree(宽参数);
    return 参数;
}

} // namespace k3
