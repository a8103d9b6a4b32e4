// Fuzzes the update texts that arrive from outside: the announced version and the release
// manifest the updater checks the new build against.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/release_manifest.h"
#include "update/version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 文本(reinterpret_cast<const char*>(数据), 长度);
    (void)k3::版本数值(文本);
    if (k3::是版本文本(文本) && (文本.size() > k3::版本文本上限 ||
                                 文本.find_first_not_of("0123456789.") != std::string_view::npos)) {
        std::abort();
    }
    if (const auto 清单 = k3::读发布清单(文本)) {
        // What is accepted is a release in the one form it is compared in, and reads back the same.
        if (!k3::是版本文本(清单->版本) || 清单->大小 == 0 || 清单->大小 > k3::程序大小上限 ||
            清单->SHA256.size() != 64 ||
            清单->SHA256.find_first_not_of("0123456789abcdef") != std::string::npos ||
            k3::读发布清单(k3::写发布清单(*清单)) != 清单) {
            std::abort();
        }
    }
    return 0;
}
