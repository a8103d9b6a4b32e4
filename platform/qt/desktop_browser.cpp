// Addresses go to the browser as data through QDesktopServices; no shell ever sees them.
#include "platform/qt/desktop_browser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace k3 {

bool 类_桌面浏览器::打开网址(std::string_view 地址) {
    if (!是网页地址(地址)) {
        return false;
    }
    const QUrl 网址(QString::fromUtf8(地址.data(), static_cast<qsizetype>(地址.size())),
                    QUrl::StrictMode);
    if (!网址.isValid() || (网址.scheme() != "http" && 网址.scheme() != "https")) {
        return false;
    }
    return QDesktopServices::openUrl(网址);
}

} // namespace k3
