// 导出 in the trend and statistics windows: a file name asked for without waiting, then the table
// written on the window's own thread, the outcome told in a label.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "app/background_thread.h"

namespace k3 {

// Opens a save dialog over `窗口` (window-modal, without a loop of its own; object name
// "导出对话框") proposing `默认名` in the current folder. When a file is chosen, `取内容`() is
// called for the table as it is shown then, and the bytes are written on `线程`, the file's old
// content kept whole until the new one is complete; `状态` then says where it went or that it
// failed.
void 导出表格(QWidget& 窗口, 类_后台线程& 线程, const QString& 默认名,
              std::function<std::string()> 取内容, QLabel& 状态);

} // namespace k3
