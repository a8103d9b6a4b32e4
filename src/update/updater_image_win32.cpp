// Access to the updater image that the build places in the executable's resources.
#include "update/updater_image.h"

#include <windows.h>

namespace k3 {

std::string_view 更新器映像() {
    HRSRC 资源 = FindResourceW(nullptr, L"K3_UPDATER_IMAGE", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (资源 == nullptr) {
        return {};
    }
    HGLOBAL 数据 = LoadResource(nullptr, 资源);
    const void* 字节 = 数据 != nullptr ? LockResource(数据) : nullptr;
    if (字节 == nullptr) {
        return {};
    }
    return {static_cast<const char*>(字节),
            static_cast<std::size_t>(SizeofResource(nullptr, 资源))};
}

} // namespace k3
