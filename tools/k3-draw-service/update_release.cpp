// Reading the published update and writing its digest line.
#include "update_release.h"

#include "hash/hash.h"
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

std::string 摘要行(std::string_view 字节, std::string_view 文件名) {
    return 取SHA256(字节) + "  " + std::string(文件名) + "\n";
}

std::string 错误摘要行(std::string_view 字节, std::string_view 文件名) {
    // Well formed, so that a client gets as far as comparing it.
    return 摘要行(std::string(字节) + "tampered", 文件名);
}

std::string 改动的更新(std::string_view 字节) {
    return std::string(字节) + "altered";
}

} // namespace k3
