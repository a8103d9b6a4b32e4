// The HTTP the program's draw sources use.
#pragma once

#include <memory>

#include "platform/http.h"

namespace k3 {

// On Windows the system's own, which costs nothing to load; elsewhere libcurl, loaded from beside
// the program when the first request is made, on the service thread.
std::unique_ptr<HTTP平台> 新建程序HTTP平台();

} // namespace k3
