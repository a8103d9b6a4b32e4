// Fuzzes the clean-up of window titles that other programs set, and the decoding of the X11
// title and WM_CLASS properties: the result must be valid UTF-8 that fits the title buffer in
// GBK, and cleaning it again must change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/window_title.h"
#include "platform/x11_property_text.h"
#include "text/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 原文(reinterpret_cast<const char*>(数据), 长度);
    const std::string 标题 = k3::规整窗口标题(原文);
    if (k3::GBK字节数(标题) > k3::标题最大字节数 || k3::规整窗口标题(标题) != 标题) {
        std::abort();
    }
    // The same bytes as an X11 property: a title in UTF8_STRING or Latin-1, or a WM_CLASS value.
    for (const bool 是UTF8 : {true, false}) {
        const std::string X标题 = k3::X11标题文本(原文, 是UTF8);
        if (k3::规整窗口标题(X标题) != X标题 || (是UTF8 && X标题 != 标题)) {
            std::abort();
        }
    }
    const std::string 类名 = k3::WM_CLASS类名(原文);
    if (类名.size() > k3::标题最大字节数 || 类名.find('\0') != std::string::npos ||
        (!类名.empty() && 原文.find(类名) == std::string_view::npos)) {
        std::abort();
    }
    return 0;
}
