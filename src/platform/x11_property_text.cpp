// Decoding WM_CLASS and window-title property values.
#include "platform/x11_property_text.h"

#include "platform/window_title.h"

namespace k3 {

namespace {

std::string 拉丁1转UTF8(std::string_view 文本) {
    std::string 结果;
    for (unsigned char 字符 : 文本) {
        if (字符 < 0x80) {
            结果 += static_cast<char>(字符);
        } else {
            结果 += static_cast<char>(0xC0 | (字符 >> 6));
            结果 += static_cast<char>(0x80 | (字符 & 0x3F));
        }
    }
    return 结果;
}

} // namespace

std::string WM_CLASS类名(std::string_view 值) {
    const std::size_t 分界 = 值.find('\0');
    if (分界 == std::string_view::npos) {
        return {};
    }
    std::string_view 类名 = 值.substr(分界 + 1);
    if (const std::size_t 末 = 类名.find('\0'); 末 != std::string_view::npos) {
        类名 = 类名.substr(0, 末);
    }
    return std::string(类名.substr(0, 标题最大字节数));
}

std::string X11标题文本(std::string_view 字节, bool 是UTF8) {
    return 规整窗口标题(是UTF8 ? std::string(字节) : 拉丁1转UTF8(字节));
}

} // namespace k3
