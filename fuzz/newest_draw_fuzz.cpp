// Fuzzes what the program does with a newest-draw reply and a draw table: the eight fields
// (one a line) decoded, the draw check, the order of issues, and the draw clock taking the draw
// with the real draw-time parser; the rest of the input, rows of "|+|" fields, as a table
// becomes the history. The check's answers must agree with its rules wherever it is asked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "program/draw_clock.h"
#include "records/draw_check.h"
#include "service/draw_source.h"
#include "text/split.h"

namespace {

class 定时钟 final : public k3::类_时钟 {
public:
    std::int64_t 当前UTC秒() override { return 现在; }
    std::int64_t 启动后毫秒() override { return 0; }
    std::int64_t 现在 = 1'800'000'000;
};

bool 号码合规(const std::string& 号) {
    return 号.size() == 5 && 号[1] == ',' && 号[3] == ',' && 号[0] >= '1' && 号[0] <= '6' &&
           号[2] >= '1' && 号[2] <= '6' && 号[4] >= '1' && 号[4] <= '6';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string 原文(reinterpret_cast<const char*>(数据), 长度);
    const std::vector<std::string> 行 = k3::分割文本(原文, "\n");
    const std::vector<std::string> 字段(行.begin(),
                                        行.begin() + std::min<std::size_t>(行.size(), 8));

    定时钟 时钟;
    k3::类_开奖时钟 开奖时钟(时钟, 8 * 3600);
    k3::开奖状态 上次;
    for (int 次 = 0; 次 < 2; ++次) {
        k3::开奖状态 新;
        if (!k3::读最新开奖(字段, 新)) {
            break;
        }
        const k3::开奖记录& 记录 = 新.最新开奖;
        if (k3::开奖号有效(记录.开奖号) != 号码合规(记录.开奖号)) {
            std::abort();
        }
        const bool 有效 = k3::开奖记录有效(记录);
        if (k3::期次较早(记录, 记录) ||
            (k3::期次较早(记录, 上次.最新开奖) && k3::期次较早(上次.最新开奖, 记录))) {
            std::abort();
        }
        (void)开奖时钟.紧接(新);
        const bool 接受 = 开奖时钟.接受(新);
        if (接受 && !有效) {
            std::abort();
        }
        (void)开奖时钟.取剩余时间文本();
        上次 = 新;
        时钟.现在 += 600;
    }

    k3::开奖表 表;
    for (std::size_t i = 8; i < 行.size() && 表.size() < 200; ++i) {
        表.push_back(k3::分割文本(行[i], "|+|"));
    }
    for (const k3::开奖记录& 记录 : k3::开奖表到有效历史(表, 50)) {
        if (记录 != k3::开奖记录{} && !k3::开奖记录有效(记录)) {
            std::abort();
        }
    }
    return 0;
}
