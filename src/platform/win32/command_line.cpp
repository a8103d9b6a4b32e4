// Reads the wide command line so that arguments outside the ANSI code page survive.
#include "platform/win32/command_line.h"

#include "text/code_page_win32.h"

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
        参数.push_back(窄化(宽参数[i]));
    }
    LocalFree(宽参数);
    return 参数;
}

} // namespace k3
