// Fuzzes everything the service client does with a reply: JSON documents, opening `data`,
// cutting and parsing a draw table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "service/api_call.h"
#include "service/draw_history.h"
#include "service/settings.h"

namespace {

// Sends each input down two paths, as a JSON reply and as a draw table, after one UTF-8 clean-up.
// The platform here hands out no connection, so decryption is exercised without a network. The
// JSON helpers, platform and call object are static and shared by all inputs of the process.
class 无网络 final : public k3::HTTP平台 {
public:
    std::unique_ptr<k3::HTTP连接> 新建连接(const k3::HTTP设置&) override { return nullptr; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    static auto 设施 = std::make_shared<k3::JSON设施>();
    static 无网络 平台;
    static const k3::服务设置 设置{"", "", "0123abcdefgh456", 7919, {}};
    static k3::类_接口调用 接口(设施, 平台, 设置);

    const std::string 原文(reinterpret_cast<const char*>(数据), 长度);
    const std::string 文本 = k3::整理UTF8(原文);
    k3::类_服务应答 应答(设施);
    if (应答.解析文本(文本)) {
        (void)应答.是否成功();
        std::vector<std::string> 名, 值;
        std::vector<int> 类型;
        应答.取全部成员(名, 值, 类型);
        k3::类_JSON数组 数组(设施);
        数组.解析文本(文本);
        数组.取全部成员(值, 类型);
        (void)应答.解析文本(接口.解密数据(应答.取成员("data"), 42));
    }
    // Starts again from the cleaned text, so input that is not JSON still reaches the table
    // parser.
    std::string 表文本 = 文本;
    k3::开奖表 表;
    if (k3::类_接口调用::截取数据(表文本) && k3::类_开奖服务::解析开奖表(表文本, 表)) {
        (void)k3::开奖表到历史(表, 50);
    }
    return 0;
}
