// Key chords sent to whichever window has the keyboard.
#pragma once

#include <cstdint>
#include <span>

namespace k3 {

// Keys by their Windows virtual-key codes; every backend maps them to its own.
namespace 虚拟键 {
inline constexpr std::uint8_t 退格 = 0x08;
inline constexpr std::uint8_t 回车 = 0x0D;
inline constexpr std::uint8_t 控制 = 0x11;
inline constexpr std::uint8_t 字母A = 0x41;
inline constexpr std::uint8_t 字母V = 0x56;
} // namespace 虚拟键

class 类_键盘 {
public:
    类_键盘() = default;
    类_键盘(const 类_键盘&) = delete;
    类_键盘& operator=(const 类_键盘&) = delete;
    virtual ~类_键盘() = default;

    // Presses the keys in the given order, then releases them in the same order (the first
    // pressed is released first), as system-wide input that reaches the foreground window.
    virtual void 按键组合(std::span<const std::uint8_t> 键) = 0;
};

} // namespace k3
