// Fuzzes the draw-table reader of k3plan and runs the engine over whatever it accepts; reading
// the file in place from its last line must give the same text and the same wrong line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/k3plan/history_file.h"
#include "tools/k3plan/plan_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 内容(reinterpret_cast<const char*>(数据), 长度);
    const auto 结果 = k3::读开奖表(内容);
    static const k3::版本信息 版本 = k3::本版版本信息();
    const k3::计划运行参数 参数{
        "红马计划", 1 + static_cast<int>(长度 % 3), {"和值大小", "个位定2码", "二同号复选"}};
    const std::string 文本 = 结果.成功 ? k3::运行计划(版本, 结果.历史, 参数) : "";
    const auto 倒序 = k3::运行历史文件(版本, 内容, 参数, false);
    if (倒序.错误行 != 结果.错误行 || 倒序.文本 != 文本) {
        std::abort();
    }
    return 0;
}
