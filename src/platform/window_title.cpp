// Title clean-up shared by the desktop backends.
#include "platform/window_title.h"

#include "text/gbk.h"
#include "text/utf8.h"

namespace k3 {

std::string 规整窗口标题(std::string_view 原文) {
    std::string 结果 = 规整UTF8(原文, "\xEF\xBF\xBD");
    // A replaced byte takes three, so the text is unchanged exactly when every byte was valid.
    const bool 全部有效 = 结果 == 原文;
    // A character never takes more bytes in GBK than in UTF-8, so a short valid title fits.
    if (全部有效 && 结果.size() <= 标题最大字节数) {
        return 结果;
    }
    std::size_t 已用 = 0, 截止 = 0;
    while (截止 < 结果.size()) {
        const std::size_t 长度 = UTF8序列长度(std::string_view(结果).substr(截止));
        const std::size_t 字节数 =
            长度 == 1 ? 1 : GBK字节数(std::string_view(结果).substr(截止, 长度));
        if (已用 + 字节数 > 标题最大字节数) {
            break;
        }
        已用 += 字节数;
        截止 += 长度;
    }
    结果.resize(截止);
    return 结果;
}

} // namespace k3
