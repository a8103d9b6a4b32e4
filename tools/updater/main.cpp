// The updater: replaces the program with the verified new build the service announced, then starts
// it.
#include <QApplication>
#include <QMessageBox>

#include "platform/http.h"
#include "platform/process.h"
#include "tools/updater/updater_steps.h"

int main(int argc, char** argv) {
    QApplication 应用(argc, argv);
    const std::vector<std::string> 实参(argv + 1, argv + argc);
    const auto 参数 = k3::读更新参数(实参);
    const auto 提示 = [](const std::string& 文本) {
        QMessageBox::warning(nullptr, QString::fromUtf8("信息："), QString::fromUtf8(文本.c_str()));
    };
    if (!参数) {
        提示("更新器需要五个参数：软件名称、当前版本、新版本、更新地址、程序文件名。");
        return 2;
    }
    auto 网络 = k3::新建系统HTTP平台();
    auto 系统 = k3::新建系统文件与进程();
    const auto 结果 = k3::执行更新(*参数, 系统->运行目录(), *网络, *系统);
    if (!结果.成功) {
        提示(结果.消息);
        return 1;
    }
    return 0;
}
