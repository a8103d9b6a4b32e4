// Addresses go to the browser as data through QDesktopServices; no shell ever sees them.
#include "platform/qt/desktop_browser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/qt/qt_text.h"

namespace k3 {

bool 类_桌面浏览器::打开网址(std::string_view 地址) {
    if (!是网页地址(地址)) {
        return false;
    }
    const QUrl 网址(到Q文本(地址), QUrl::StrictMode);
    if (!网址.isValid() || (网址.scheme() != "http" && 网址.scheme() != "https")) {
        return false;
    }
    return QDesktopServices::openUrl(网址);
}

} // namespace k3
