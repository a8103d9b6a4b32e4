// The Win32 desktop parts.
#include "platform/desktop_parts.h"

#include "platform/qt/qt_timer.h"
#include "platform/win32/win32_desktop.h"

namespace k3 {

桌面部件 新建桌面部件() {
    return {std::make_unique<类_Win32桌面窗口>(), std::make_unique<类_Win32键盘>(),
            std::make_unique<类_Win32剪贴板>(), std::make_unique<类_Qt计时器>()};
}

} // namespace k3
