// On Windows a history file is read whole.
#include "tools/k3plan/file_contents.h"
#include "tools/k3plan/file_contents_whole.h"

namespace k3 {

std::unique_ptr<类_文件内容> 类_文件内容::打开(const std::string& 路径) {
    return 读整个(路径);
}

} // namespace k3
