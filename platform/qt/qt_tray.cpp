// The notification area through Qt: the icon is made and shown when the desktop has an area.
#include "platform/qt/qt_tray.h"

namespace k3 {

namespace {

QString 到Q文本(std::string_view 文本) {
    return QString::fromUtf8(文本.data(), static_cast<qsizetype>(文本.size()));
}

} // namespace

类_Qt托盘::类_Qt托盘(QIcon 图标) : 图像_(std::move(图标)) {}

类_Qt托盘::~类_Qt托盘() = default;

bool 类_Qt托盘::可用() {
    // Once the icon is made, Qt follows the area itself (it puts the icon into an area that
    // replaces the first) and draws no notice while there is none: the system is asked only
    // until an area is found.
    if (图标_) {
        return true;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return false;
    }
    图标_ = std::make_unique<QSystemTrayIcon>(图像_);
    图标_->setToolTip(提示_);
    图标_->show();
    return true;
}

void 类_Qt托盘::置提示(std::string_view 文本) {
    提示_ = 到Q文本(文本);
    if (图标_) {
        图标_->setToolTip(提示_);
    }
}

void 类_Qt托盘::通知(std::string_view 标题, std::string_view 正文) {
    if (!可用()) {
        return;
    }
    // Qt draws the notice as a tooltip-like window, which the window system never focuses.
    图标_->showMessage(到Q文本(标题), 到Q文本(正文), QSystemTrayIcon::Information, 10000);
}

} // namespace k3
