// Reading the published update and writing its digest line.
#include "update_release.h"

#include "platform/file.h"

namespace k3 {

std::optional<std::string> 读更新文件(const std::string& 路径, std::string& 错误,
                                      std::string_view 什么) {
    auto 字节 = 读整个文件(路径);
    if (!字节) {
        错误 = "cannot read the " + std::string(什么) + " " + 路径;
    }
    return 字节;
}

std::string 改动的更新(std::string_view 字节) {
    std::string 改动(字节);
    if (改动.empty()) {
        return "altered";
    }
    改动.back() = static_cast<char>(改动.back() ^ 0x01);
    return 改动;
}

} // namespace k3
