// The Wayland notice of the group-send window.
#include "broadcast/wayland_notice.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace k3 {

bool 是Wayland会话() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           QGuiApplication::platformName().startsWith("wayland");
}

QString Wayland提示文本() {
    return "当前是Wayland桌面：只在Wayland下显示的窗口无法列出，也无法群发。\n"
           "列表中只有经XWayland显示的聊天窗口。";
}

void 显示Wayland提示(QWidget* 父) {
    auto* 提示 =
        new QMessageBox(QMessageBox::Information, "信息：", Wayland提示文本(), QMessageBox::Ok, 父);
    提示->setObjectName("Wayland提示");
    提示->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: the list behind it keeps refreshing and sending goes on.
    提示->setWindowModality(Qt::NonModal);
    提示->show();
}

} // namespace k3
