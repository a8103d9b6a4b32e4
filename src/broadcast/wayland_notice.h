// The notice that a Wayland session's own windows are out of the broadcast's reach: the list
// sees and types into X11 windows only, which under Wayland are those that XWayland shows.
#pragma once

#include <QString>

class QWidget;

namespace k3 {

// True when the desktop session is Wayland: WAYLAND_DISPLAY is set, or Qt itself runs on it.
bool 是Wayland会话();

QString Wayland提示文本();

// Shows the notice over the window without waiting for its OK.
void 显示Wayland提示(QWidget* 父);

} // namespace k3
