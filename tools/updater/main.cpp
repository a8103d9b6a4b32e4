// The updater: replaces the program with the verified new build the service announced, then starts
// it.
#include <QApplication>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/process.h"
#include "platform/qt/qt_message_box.h"
#include "signature/update_keys.h"
#include "tools/updater/echo_message_box.h"
#include "tools/updater/updater_run.h"

int main(int argc, char** argv) {
    QApplication 应用(argc, argv);
    const std::vector<std::string> 实参(argv + 1, argv + argc);
    auto 网络 = k3::新建系统HTTP平台();
    auto 系统 = k3::新建系统文件与进程();
    k3::类_Qt消息框 框;
    k3::类_回显消息框 消息框(框);
    return k3::运行更新器(实参, 系统->运行目录(), *网络, *系统, 消息框, k3::内置更新公钥());
}
