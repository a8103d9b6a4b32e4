// Waiting for a number of milliseconds on the GUI thread.
#pragma once

namespace k3 {

class 类_等待 {
public:
    类_等待() = default;
    类_等待(const 类_等待&) = delete;
    类_等待& operator=(const 类_等待&) = delete;
    virtual ~类_等待() = default;

    // Returns after `毫秒` milliseconds. Where the desktop needs it (an X11 clipboard owner
    // must answer requests) the wait keeps serving the program's non-input events.
    virtual void 等待(int 毫秒) = 0;
};

} // namespace k3
