// Writing a window's picture, for the README and for checking the layout by eye.
#include "app/screenshot.h"

#include <QLayout>
#include <QPixmap>

namespace k3 {

bool 保存截图(QWidget& 窗口, const QString& 文件) {
    // The callers take the picture in a step of the event loop once the window has settled; a
    // layout a text change has only just asked for is done here, without running the loop.
    窗口.ensurePolished();
    if (QLayout* 布局 = 窗口.layout()) {
        布局->activate();
    }
    return 窗口.grab().save(文件, "PNG");
}

} // namespace k3
