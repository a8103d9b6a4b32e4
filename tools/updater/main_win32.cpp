// The updater on Windows: the same run as elsewhere, with the system's own message box and the
// arguments read from the wide command line.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/process.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32_message_box.h"
#include "tools/updater/updater_run.h"

namespace {

// Every message also goes to standard error (when there is one), so that a script that runs the
// updater can read why an update was refused.
class 类_回显消息框 final : public k3::类_消息框 {
public:
    void 提示(std::string_view 文本, k3::消息图标 图标) override {
        std::fprintf(stderr, "更新器: %.*s\n", static_cast<int>(文本.size()), 文本.data());
        std::fflush(stderr);
        框_.提示(文本, 图标);
    }
    bool 询问(std::string_view 文本) override { return 框_.询问(文本); }

private:
    k3::类_Win32消息框 框_;
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::vector<std::string> 实参 = k3::UTF8命令行();
    if (!实参.empty()) {
        实参.erase(实参.begin());
    }
    auto 网络 = k3::新建系统HTTP平台();
    auto 系统 = k3::新建系统文件与进程();
    类_回显消息框 消息框;
    return k3::运行更新器(实参, 系统->运行目录(), *网络, *系统, 消息框);
}
