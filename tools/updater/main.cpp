// The updater: replaces the program with the verified new build the service announced, then starts
// it.
#include <QApplication>
#include <cstdio>
#include <string>

#include "platform/http.h"
#include "platform/process.h"
#include "platform/qt/qt_message_box.h"
#include "tools/updater/updater_run.h"

namespace {

// Every message also goes to standard error, so that a run from a terminal or a script can read
// why an update was refused.
class 类_回显消息框 final : public k3::类_消息框 {
public:
    void 提示(std::string_view 文本, k3::消息图标 图标) override {
        std::fprintf(stderr, "更新器: %.*s\n", static_cast<int>(文本.size()), 文本.data());
        std::fflush(stderr);
        框_.提示(文本, 图标);
    }
    bool 询问(std::string_view 文本) override { return 框_.询问(文本); }

private:
    k3::类_Qt消息框 框_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication 应用(argc, argv);
    const std::vector<std::string> 实参(argv + 1, argv + argc);
    auto 网络 = k3::新建系统HTTP平台();
    auto 系统 = k3::新建系统文件与进程();
    类_回显消息框 消息框;
    return k3::运行更新器(实参, 系统->运行目录(), *网络, *系统, 消息框);
}
