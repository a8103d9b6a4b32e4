// The title filter of the chat-window list.
#include "broadcast/exclusions.h"

#include <algorithm>

namespace k3 {

bool 标题可用(std::string_view 标题) {
    if (std::ranges::find(排除标题表, 标题) != 排除标题表.end()) {
        return false;
    }
    return std::ranges::none_of(排除标题关键字表, [&](std::string_view 片段) {
        return 标题.find(片段) != std::string_view::npos;
    });
}

} // namespace k3
