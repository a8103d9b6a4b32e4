// A file's contents read whole into memory: where no mapping can be had.
#pragma once

#include <memory>
#include <string>

#include "tools/k3plan/file_contents.h"

namespace k3 {

// Nothing when the file is missing, is not a file or cannot be read.
std::unique_ptr<类_文件内容> 读整个(const std::string& 路径);

} // namespace k3
