// A picture of a window written to a PNG file.
#pragma once

#include <QString>
#include <QWidget>

namespace k3 {

// False when the file could not be written.
bool 保存截图(QWidget& 窗口, const QString& 文件);

} // namespace k3
