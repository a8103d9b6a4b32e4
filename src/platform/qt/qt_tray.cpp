// The notification area through Qt: the icon, shown in the desktop's area whenever it has one.
#include "platform/qt/qt_tray.h"

#include <QTextDocument>

#include "platform/qt/qt_text.h"

namespace k3 {

类_Qt托盘::类_Qt托盘(QIcon 图标) : 图标_(std::make_unique<QSystemTrayIcon>(std::move(图标))) {
    // Shown at once, with or without an area: Qt puts the icon into an area as soon as one
    // appears, and into the next when it is replaced, so nobody has to keep looking for one.
    图标_->show();
}

类_Qt托盘::~类_Qt托盘() = default;

QString 提示文本(std::string_view 文本) {
    // Qt shows a tooltip that looks like markup as rich text; such a text is handed over as the
    // rich text that shows it as it is. (Qt's own notice window sets its texts as plain text.)
    QString 提示 = 到Q文本(文本);
    if (Qt::mightBeRichText(提示)) {
        提示 = Qt::convertFromPlainText(提示, Qt::WhiteSpacePre);
    }
    return 提示;
}

bool 类_Qt托盘::可用() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void 类_Qt托盘::置提示(std::string_view 文本) {
    图标_->setToolTip(提示文本(文本));
}

void 类_Qt托盘::置菜单(QMenu* 菜单) {
    图标_->setContextMenu(菜单);
}

void 类_Qt托盘::置点击处理(std::function<void(bool 双击)> 处理) {
    QObject::connect(图标_.get(), &QSystemTrayIcon::activated,
                     [处理 = std::move(处理)](QSystemTrayIcon::ActivationReason 原因) {
                         if (原因 == QSystemTrayIcon::Trigger) {
                             处理(false);
                         } else if (原因 == QSystemTrayIcon::DoubleClick) {
                             处理(true);
                         }
                     });
}

QSystemTrayIcon* 类_Qt托盘::图标() const {
    // Without an area the icon has no place on the screen.
    return 图标_->geometry().isEmpty() ? nullptr : 图标_.get();
}

void 类_Qt托盘::通知(std::string_view 标题, std::string_view 正文) {
    // Qt shows nothing while the icon is in no area. Where it is, Qt draws the notice as a
    // tooltip-like window, which the window system never focuses.
    图标_->showMessage(到Q文本(标题), 到Q文本(正文), QSystemTrayIcon::Information, 10000);
}

} // namespace k3
