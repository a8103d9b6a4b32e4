// Waits that keep the Qt event loop turning, so the program can answer the desktop meanwhile.
#pragma once

#include "platform/waiter.h"

namespace k3 {

class 类_Qt等待 final : public 类_等待 {
public:
    // Runs the program's events except user input for the whole wait; without a Qt
    // application it simply sleeps.
    void 等待(int 毫秒) override;
};

} // namespace k3
