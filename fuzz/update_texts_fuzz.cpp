// Fuzzes the update texts that arrive from outside: the announced version and the downloaded
// digest file the updater checks the new build against.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/updater/updater_steps.h"
#include "update/version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 文本(reinterpret_cast<const char*>(数据), 长度);
    (void)k3::版本数值(文本);
    if (const auto 摘要 = k3::读摘要文件(文本)) {
        // Whatever is accepted is a digest in the one form it is compared in.
        if (摘要->size() != 64 ||
            摘要->find_first_not_of("0123456789abcdef") != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
