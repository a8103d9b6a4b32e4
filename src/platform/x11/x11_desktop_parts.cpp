// The X11 desktop parts.
#include "platform/desktop_parts.h"

#include "platform/qt/qt_timer.h"
#include "platform/x11/x11_clipboard.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_windows.h"

namespace k3 {

桌面部件 新建桌面部件() {
    return {std::make_unique<类_X11桌面窗口>(), std::make_unique<类_X11键盘>(),
            std::make_unique<类_X11剪贴板>(), std::make_unique<类_Qt计时器>()};
}

} // namespace k3
