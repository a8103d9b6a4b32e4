// Standard output and error on POSIX systems, where a terminal takes UTF-8 bytes as they are.
#include "platform/console.h"

#include <cstdio>

namespace k3 {

bool 写标准流(标准流 流, std::string_view 文本) {
    std::FILE* 文件 = 流 == 标准流::输出 ? stdout : stderr;
    const bool 写完 = std::fwrite(文本.data(), 1, 文本.size(), 文件) == 文本.size();
    return std::fflush(文件) == 0 && 写完;
}

} // namespace k3
