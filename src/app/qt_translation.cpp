// Loading Qt's Chinese catalogue.
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace k3 {

bool 装入Qt中文翻译(QTranslator& 翻译) {
    // Qt's own folder is the fallback should the built-in copy not load.
    const bool 已载入 = 翻译.load(QString::fromUtf8(Qt中文翻译资源)) ||
                        翻译.load(QStringLiteral("qtbase_zh_CN"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return 已载入 && QCoreApplication::installTranslator(&翻译);
}

} // namespace k3
