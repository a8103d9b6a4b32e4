// The updater on Windows: the same run as elsewhere, with the system's own message box and the
// arguments read from the wide command line.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/process.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32_message_box.h"
#include "signature/update_keys.h"
#include "tools/updater/echo_message_box.h"
#include "tools/updater/updater_run.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::vector<std::string> 实参 = k3::UTF8命令行();
    if (!实参.empty()) {
        实参.erase(实参.begin());
    }
    auto 网络 = k3::新建系统HTTP平台();
    auto 系统 = k3::新建系统文件与进程();
    k3::类_Win32消息框 框;
    k3::类_回显消息框 消息框(框);
    return k3::运行更新器(实参, 系统->运行目录(), *网络, *系统, 消息框, k3::内置更新公钥());
}
