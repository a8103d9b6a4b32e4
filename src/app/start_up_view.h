// What the start-up sequence asks of the main window: to draw its parts off screen (until told to
// stop), to be shown and brought to the front, and to load the advert page. The window implements
// it.
#pragma once

#include <functional>
#include <string>

namespace k3 {

class 类_启动界面 {
public:
    类_启动界面() = default;
    virtual ~类_启动界面() = default;
    类_启动界面(const 类_启动界面&) = delete;
    类_启动界面& operator=(const 类_启动界面&) = delete;

    // Draws the window's parts off screen, then `完成`.
    virtual void 预先绘制(std::function<void()> 完成) = 0;
    // Leaves the parts not yet drawn to the first paint: the `完成` of 预先绘制 comes in the next
    // turn instead of after them.
    virtual void 停止预先绘制() = 0;
    virtual void 显示窗口() = 0;
    // Activates the window and raises it above the others.
    virtual void 置于前台() = 0;
    // Fetches the page of an address and shows it in the advert box whenever it arrives.
    virtual void 载入广告(const std::string& 地址) = 0;
};

} // namespace k3
