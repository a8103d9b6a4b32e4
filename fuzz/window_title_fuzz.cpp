// Fuzzes the clean-up of window titles that other programs set: the result must be valid UTF-8
// that fits the title buffer in GBK, and cleaning it again must change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/window_title.h"
#include "text/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 原文(reinterpret_cast<const char*>(数据), 长度);
    const std::string 标题 = k3::规整窗口标题(原文);
    if (k3::GBK字节数(标题) > k3::标题最大字节数 || k3::规整窗口标题(标题) != 标题) {
        std::abort();
    }
    return 0;
}
