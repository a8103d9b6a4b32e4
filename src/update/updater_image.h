// The updater's executable image, embedded in the program at build time.
#pragma once

#include <string_view>

namespace k3 {

std::string_view 更新器映像();

} // namespace k3
