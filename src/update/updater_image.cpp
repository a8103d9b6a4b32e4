// Access to the updater image that the build places between two symbols.
#include "update/updater_image.h"

extern "C" const char k3_updater_image_begin[];
extern "C" const char k3_updater_image_end[];

namespace k3 {

std::string_view 更新器映像() {
    return {k3_updater_image_begin,
            static_cast<std::size_t>(k3_updater_image_end - k3_updater_image_begin)};
}

} // namespace k3
