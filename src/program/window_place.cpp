// Pulling a window's position into the work area, one axis at a time.
#include "program/window_place.h"

#include <algorithm>

namespace k3 {

namespace {

int 放入(int 想要, int 长, int 起, int 区长) {
    // Too long for the area: its start (the title bar, the close button) stays in view.
    const int 最大 = std::max(起, 起 + 区长 - 长);
    return std::clamp(想要, 起, 最大);
}

} // namespace

窗口位置 放入工作区(窗口位置 想要, int 宽, int 高, const 屏幕区域& 工作区) {
    return {放入(想要.左, 宽, 工作区.左, 工作区.宽), 放入(想要.上, 高, 工作区.上, 工作区.高)};
}

} // namespace k3
