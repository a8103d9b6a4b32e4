// Fuzzes play-name parsing and, for accepted names, a prediction and a judgement.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/play_name.h"
#include "engine/predictors.h"

// Drops names the mode table does not find; for the others it builds a predictor, takes a forecast
// and judges three digits against it, then only two digits against the raw name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 名(reinterpret_cast<const char*>(数据), 长度);
    static const k3::类_玩法模式表 模式表;
    const auto 结果 = 模式表.解析玩法名(名);
    if (!结果.找到) {
        return 0;
    }
    if (auto 预测器 = k3::创建预测器(结果.参数, std::string(名))) {
        const std::string 预测 = 预测器->取下期预测(static_cast<std::uint32_t>(长度));
        (void)预测器->验证预测({"1", "2", "3"}, 预测);
        (void)预测器->验证预测({"1", "2"}, 名);
    }
    return 0;
}
