// Which addresses may be handed to the desktop's browser.
#include "platform/browser.h"

#include <cctype>
#include <string>

namespace k3 {

bool 是网页地址(std::string_view 地址) {
    std::string 小写;
    for (char c : 地址.substr(0, 8)) {
        小写 += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::size_t 主机起点 = 0;
    if (小写.starts_with("http://")) {
        主机起点 = 7;
    } else if (小写.starts_with("https://")) {
        主机起点 = 8;
    } else {
        return false;
    }
    if (主机起点 >= 地址.size() || 地址[主机起点] == '/') {
        return false;
    }
    // Control characters and blanks have no place in an address and could confuse a launcher.
    for (char c : 地址) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace k3
