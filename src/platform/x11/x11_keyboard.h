// Key chords on an X11 display through the XTest extension.
#pragma once

#include "platform/keyboard.h"

struct _XDisplay;

namespace k3 {

class 类_X11键盘 final : public 类_键盘 {
public:
    // Connects to the named display, or to $DISPLAY when none is named.
    explicit 类_X11键盘(const char* 显示名 = nullptr);
    ~类_X11键盘() override;

    // Whether the display is open and offers XTest.
    bool 可用() const { return 显示_ != nullptr; }

    // A chord with a key the keyboard map lacks is not sent at all, so that no half chord
    // (Ctrl alone, say) reaches the window.
    void 按键组合(std::span<const std::uint8_t> 键) override;

private:
    _XDisplay* 显示_ = nullptr;
};

} // namespace k3
