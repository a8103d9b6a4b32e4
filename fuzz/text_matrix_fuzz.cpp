// Fuzzes building a text matrix from text with various separators, then every access path with
// indices in and out of range; index and coordinates must convert both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "widgets/text_matrix.h"

namespace {

// Builds one matrix per input and checks that its access paths agree. The first three bytes choose
// the separators and the padding, and the rest is the text. A message box that shows nothing and
// answers no keeps the run unattended.
class 静默消息框 final : public k3::类_消息框 {
public:
    void 提示(std::string_view, k3::消息图标) override {}
    bool 询问(std::string_view) override { return false; }
};

constexpr std::string_view 列分隔符表[] = {" ", ",", "|+|", "", "\t", "  "};
constexpr std::string_view 行分隔符表[] = {"\r\n", "\n", "|", "", " ", "\r\n\r\n"};
constexpr int 最多下标 = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    if (长度 < 3) {
        return 0;
    }
    static 静默消息框 消息框;
    k3::类_文本矩阵操作 矩阵(消息框);
    const auto 列分隔 = 列分隔符表[数据[0] % std::size(列分隔符表)];
    const auto 行分隔 = 行分隔符表[数据[1] % std::size(行分隔符表)];
    const int 补齐 = 数据[2] % 3;
    const std::string_view 文本(reinterpret_cast<const char*>(数据 + 3), 长度 - 3);
    const bool 成功 = 矩阵.初始化(文本, 列分隔, 行分隔, 补齐);
    const int 行数 = 矩阵.取行数();
    const int 列数 = 矩阵.取列数();
    // Runs from one below the first possible index to past the end, capped for big tables: 3 rows
    // give -1 to 4, 100 rows give -1 to 41.
    for (int i = -1; i <= std::min(行数, 最多下标) + 1; ++i) {
        (void)矩阵.取行文本(i);
        (void)矩阵.取列文本(i);
        for (int j = -1; j <= std::min(列数, 最多下标) + 1; ++j) {
            const std::string 单元 = 矩阵.取文本(i, j);
            const int 一维 = 矩阵.取一维索引(i, j);
            if (!成功 || 一维 < 0) {
                continue;
            }
            int 行 = 0, 列 = 0;
            矩阵.一维索引转坐标(一维, 行, 列);
            if (行 != i || 列 != j || 矩阵.一维_取文本(一维) != 单元) {
                std::abort();
            }
            int 找行 = 0, 找列 = 0;
            // Equal texts may stand in several cells, so the found cell is compared by content,
            // not by position.
            if (!矩阵.查找文本(单元, 找行, 找列) || 矩阵.取文本(找行, 找列) != 单元) {
                std::abort();
            }
        }
    }
    (void)矩阵.一维_取文本(0);
    (void)矩阵.一维_取文本(-7);
    (void)矩阵.取矩阵文本();
    矩阵.迭代_初始化(数据[0] % 4, 数据[1] % 4);
    // The cap ends the loop whatever the two start values, each 0 to 3, make of the iteration.
    for (int 步 = 0; 步 < 2000 && 矩阵.迭代(); ++步) {
        (void)矩阵.迭代_取数据();
    }
    return 0;
}
