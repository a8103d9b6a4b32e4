// The program's arguments in UTF-8 on Windows, where argv arrives in the ANSI code page.
#pragma once

#include <string>
#include <vector>

namespace k3 {

// The process's command line split as the C runtime splits it, each argument in UTF-8.
std::vector<std::string> UTF8命令行();

} // namespace k3
