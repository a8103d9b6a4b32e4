// Fuzzes the remembered planner and plays as a hand-edited settings file may hold them: the
// planner, then after a NUL byte the plays.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "program/remembered_choice.h"
#include "tests/fakes/memory_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 文本(reinterpret_cast<const char*>(数据), 长度);
    const auto 零 = 文本.find('\0');
    k3::fakes::类_内存配置 配置;
    const std::string 路径 = "配置.ini";
    const k3::选择设置位置 位置{路径, "宸衡"};
    配置.写文本(路径, 位置.节, k3::计划员键, 文本.substr(0, 零));
    if (零 != std::string_view::npos) {
        配置.写文本(路径, 位置.节, k3::已选玩法键, 文本.substr(零 + 1));
    }
    static const std::vector<std::string> 计划员 = {"红马计划", "超神计划", "蓝爵计划"};
    static const std::vector<std::string> 玩法 = {"和值大小", "和值单双", "独胆定1码",
                                                  "二同号复选"};
    const std::string 名 = k3::读计划员(配置, 位置, 计划员);
    if (!名.empty() && std::find(计划员.begin(), 计划员.end(), 名) == 计划员.end()) {
        std::abort();
    }
    const auto 已选 = k3::读已选玩法(配置, 位置, 玩法);
    for (std::size_t i = 0; i < 已选.size(); ++i) {
        if (std::find(玩法.begin(), 玩法.end(), 已选[i]) == 玩法.end() ||
            std::count(已选.begin(), 已选.end(), 已选[i]) != 1) {
            std::abort();
        }
    }
    // What is read back is written and read again unchanged.
    k3::写选择(配置, 位置, 名, 已选);
    if (k3::读已选玩法(配置, 位置, 玩法) != 已选 || k3::读计划员(配置, 位置, 计划员) != 名) {
        std::abort();
    }
    return 0;
}
