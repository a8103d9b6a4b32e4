// Fuzzes the reading of k3-service.conf and the K3_* variables that override it: the input is the
// file, then the four variables' values, separated by NUL bytes (a missing part: not set).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/scratch_file.h"
#include "service/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    static const k3::fuzz::临时文件 文件("/tmp/k3-conf-fuzz-XXXXXX");
    std::vector<std::string> 部分;
    std::string_view 余下(reinterpret_cast<const char*>(数据), 长度);
    for (;;) {
        const auto 零 = 余下.find('\0');
        部分.emplace_back(余下.substr(0, 零));
        if (零 == std::string_view::npos || 部分.size() == 5) {
            break;
        }
        余下.remove_prefix(零 + 1);
    }
    if (std::FILE* f = std::fopen(文件.路径.c_str(), "wb")) {
        std::fwrite(部分[0].data(), 1, 部分[0].size(), f);
        std::fclose(f);
    }
    static const char* const 变量[] = {"K3_INIT_URL", "K3_INIT_FALLBACK_URL", "K3_TRANSPORT_KEY",
                                       "K3_REPLY_FACTOR"};
    const auto 环境 = [&](const char* 名) -> std::optional<std::string> {
        for (std::size_t i = 0; i < 4; ++i) {
            if (std::string_view(名) == 变量[i] && i + 1 < 部分.size()) {
                return 部分[i + 1];
            }
        }
        return std::nullopt;
    };
    k3::服务设置 设置;
    std::string 错误;
    if (k3::读服务设置(文件.路径, 环境, 设置, 错误)) {
        // Accepted limits are ones a connection can run with.
        if (设置.http.连接超时毫秒 <= 0 || 设置.http.总超时毫秒 <= 0 || 设置.http.应答上限 == 0) {
            std::abort();
        }
    } else if (错误.empty()) {
        std::abort(); // a refusal always says which key
    }
    return 0;
}
