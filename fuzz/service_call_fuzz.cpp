// Fuzzes whole calls of the service client: every HTTP reply it reads (the key reply, the call's
// reply, the newest-issue page) comes from the input, in order, cut at "\n--\n".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "service/draw_history.h"
#include "service/draw_service.h"
#include "service/settings.h"
#include "text/split.h"

namespace {

class 回放连接 final : public k3::HTTP连接 {
public:
    explicit 回放连接(const std::vector<std::string>& 应答表) : 应答表_(应答表) {}
    k3::HTTP应答 执行(const k3::HTTP请求&) override {
        if (应答表_.empty()) {
            return {};
        }
        // Past the end the replies start over, so that every retry still reads fuzzed bytes.
        return {true, 200, 应答表_[下一个_++ % 应答表_.size()], {}, {}};
    }

private:
    const std::vector<std::string>& 应答表_;
    std::size_t 下一个_ = 0;
};

class 回放平台 final : public k3::HTTP平台 {
public:
    std::unique_ptr<k3::HTTP连接> 新建连接(const k3::HTTP设置&) override {
        return std::make_unique<回放连接>(应答表);
    }
    std::vector<std::string> 应答表;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    static auto 设施 = std::make_shared<k3::JSON设施>();
    static const k3::服务设置 设置{"http://127.0.0.1:9/", "", "0123abcdefgh456", 7919, {}};

    回放平台 平台;
    平台.应答表 =
        k3::分割文本(std::string_view(reinterpret_cast<const char*>(数据), 长度), "\n--\n");
    k3::类_开奖服务 服务(设施, 平台, 设置);
    (void)服务.连接(设置.初始化地址, 1);
    (void)服务.取初始化数据();
    std::vector<std::string> 最新;
    (void)服务.取最新开奖数据(最新);
    k3::开奖表 表;
    if (服务.查询开奖(50, 表)) {
        (void)k3::开奖表到历史(表, 50);
    }
    (void)服务.取最新期号();
    (void)服务.取错误();
    return 0;
}
