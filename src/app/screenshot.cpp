// Writing a window's picture, for the README and for checking the layout by eye.
#include "app/screenshot.h"

#include <QApplication>
#include <QPixmap>

namespace k3 {

bool 保存截图(QWidget& 窗口, const QString& 文件) {
    QApplication::processEvents();
    return 窗口.grab().save(文件, "PNG");
}

} // namespace k3
