// Title clean-up shared by the desktop backends.
#include "platform/window_title.h"

#include "text/gbk.h"

namespace k3 {
namespace {

// Length of the valid UTF-8 sequence that starts `文本`, or 0 when it is not one.
std::size_t 有效序列长度(std::string_view 文本) {
    const auto 字节 = [&](std::size_t i) { return static_cast<unsigned char>(文本[i]); };
    const unsigned char 首 = 字节(0);
    if (首 < 0x80) {
        return 1;
    }
    std::size_t 长度 = 0;
    unsigned char 下限 = 0x80, 上限 = 0xBF; // range of the second byte
    if (首 >= 0xC2 && 首 <= 0xDF) {
        长度 = 2;
    } else if (首 >= 0xE0 && 首 <= 0xEF) {
        长度 = 3;
        if (首 == 0xE0) {
            下限 = 0xA0;
        } else if (首 == 0xED) {
            上限 = 0x9F;
        }
    } else if (首 >= 0xF0 && 首 <= 0xF4) {
        长度 = 4;
        if (首 == 0xF0) {
            下限 = 0x90;
        } else if (首 == 0xF4) {
            上限 = 0x8F;
        }
    } else {
        return 0;
    }
    if (文本.size() < 长度 || 字节(1) < 下限 || 字节(1) > 上限) {
        return 0;
    }
    for (std::size_t i = 2; i < 长度; ++i) {
        if ((字节(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return 长度;
}

} // namespace

std::string 规整窗口标题(std::string_view 原文) {
    std::string 结果;
    结果.reserve(原文.size());
    bool 全部有效 = true;
    for (std::size_t i = 0; i < 原文.size();) {
        const std::size_t 长度 = 有效序列长度(原文.substr(i));
        if (长度 == 0) {
            结果 += "\xEF\xBF\xBD";
            全部有效 = false;
            ++i;
        } else {
            结果.append(原文, i, 长度);
            i += 长度;
        }
    }
    // A character never takes more bytes in GBK than in UTF-8, so a short valid title fits.
    if (全部有效 && 结果.size() <= 标题最大字节数) {
        return 结果;
    }
    std::size_t 已用 = 0, 截止 = 0;
    while (截止 < 结果.size()) {
        const std::size_t 长度 = 有效序列长度(std::string_view(结果).substr(截止));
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
