// Fuzzes the plan-definition parser and the loader, then feeds a few draws to what was loaded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/plan_loader.h"
#include "records/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 文本(reinterpret_cast<const char*>(数据), 长度);
    // The first line, when there is one, stands for the display-name list.
    const std::size_t 换行 = 文本.find('\n');
    const std::string_view 列表 = 换行 == std::string_view::npos ? "" : 文本.substr(0, 换行);
    const std::string_view 定义 = 换行 == std::string_view::npos ? 文本 : 文本.substr(换行 + 1);

    static const k3::类_玩法模式表 模式表;
    k3::类_计划引擎 引擎(模式表);
    k3::载入计划(定义, 列表, 引擎, [](const std::string&) {});
    引擎.选择计划员("红马计划");
    引擎.置计划期数(2, "", true);
    for (int i = 1; i <= 5; ++i) {
        引擎.录入开奖(std::to_string(80 + i), i % 2 ? "1,2,3" : "6,6,5", i);
    }
    for (const auto& 计划 : 引擎.计划表()) {
        (void)引擎.取计划文本(计划.计划名);
    }
    return 0;
}
