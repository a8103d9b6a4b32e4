// The titles of chat windows that are never listed.
#pragma once

#include <array>
#include <string_view>

namespace k3 {

// Titles that are never listed, compared byte for byte.
inline constexpr std::array<std::string_view, 13> 排除标题表 = {
    "TXMenuWindow",
    "TXFloatingWnd",
    "",
    "QQ",
    "游戏加速中",
    "实时加速工具",
    "小火箭通用加速",
    "小火箭游戏加速",
    "登录电脑管家",
    "限速提示",
    "TxDragWindow",
    "验证消息",
    "添加",
};

// Fragments that keep a title out wherever they occur in it.
inline constexpr std::array<std::string_view, 2> 排除标题关键字表 = {"加速小火箭", "电脑管家"};

// True when the title equals no entry of 排除标题表 and contains no entry of 排除标题关键字表.
bool 标题可用(std::string_view 标题);

} // namespace k3
