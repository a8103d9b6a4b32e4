// Where a window goes on the screen: where it was left, or the first place, pulled back into the
// work area wherever it would stick out.
#pragma once

namespace k3 {

struct 屏幕区域 {
    int 左 = 0;
    int 上 = 0;
    int 宽 = 0;
    int 高 = 0;
};

struct 窗口位置 {
    int 左 = 0;
    int 上 = 0;
    bool operator==(const 窗口位置&) const = default;
};

// The position nearest `想要` at which a window of `宽` × `高` lies wholly inside `工作区`; a
// window larger than the area keeps its top left corner inside it, so that its title bar stays
// reachable.
窗口位置 放入工作区(窗口位置 想要, int 宽, int 高, const 屏幕区域& 工作区);

} // namespace k3
