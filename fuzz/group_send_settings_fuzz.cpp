// Fuzzes what the group-send window reads back from the settings file: the closing text with its
// escaped full form, the closing text written and read back, and the chat-window class list. The
// input is the full form, then after a NUL byte the first line as the file holds them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "broadcast/chat_classes.h"
#include "broadcast/group_send_settings.h"
#include "fuzz/scratch_file.h"
#include "platform/ini_file.h"
#include "tests/fakes/memory_ini.h"
#include "text/gbk.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 文本(reinterpret_cast<const char*>(数据), 长度);
    const auto 零 = 文本.find('\0');
    k3::fakes::类_内存配置 配置;
    const k3::群发设置位置 位置{"配置.ini", "宸衡"};
    const auto 置 = [&](std::string_view 键, std::string_view 值) {
        配置.写文本(位置.路径, 位置.节, 键, 值);
    };
    置(k3::结束语全文键, 文本.substr(0, 零));
    if (零 != std::string_view::npos) {
        置(k3::结束语键, 文本.substr(零 + 1));
    }
    (void)k3::读结束语(配置, 位置);

    // Whatever the user types as a closing text comes back from the file as it was, where GBK
    // can hold it.
    static const k3::fuzz::临时文件 文件("/tmp/k3-closing-fuzz-XXXXXX");
    const std::string 原文 = k3::规整UTF8(文本, "?");
    if (!原文.empty() && 原文.find('\0') == std::string::npos &&
        k3::转UTF8(k3::转GBK(原文)) == 原文) {
        std::remove(文件.路径.c_str());
        k3::类_INI文件 ini;
        const k3::群发设置位置 文件位置{文件.路径, "宸衡"};
        k3::写结束语(ini, 文件位置, 原文);
        if (k3::读结束语(ini, 文件位置) != 原文) {
            std::abort();
        }
    }

    const auto 类名表 = k3::解析聊天窗口类名表(文本);
    for (std::size_t i = 0; i < 类名表.size(); ++i) {
        const std::string& 名 = 类名表[i];
        if (名.empty() || 名.front() == ' ' || 名.back() == ' ' ||
            std::find(类名表.begin(), 类名表.begin() + static_cast<std::ptrdiff_t>(i), 名) !=
                类名表.begin() + static_cast<std::ptrdiff_t>(i)) {
            std::abort();
        }
    }
    if (类名表.empty()) {
        std::abort(); // the defaults stand in for a list that names nothing
    }
    return 0;
}
