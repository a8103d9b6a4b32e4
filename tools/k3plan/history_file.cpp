// The draw-table reader of the command-line tool.
#include "tools/k3plan/history_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text/numbers.h"
#include "text/split.h"

namespace k3 {
namespace {

// One line without its line feed: its draw, or nothing when it has not exactly five fields.
std::optional<开奖行> 读开奖行(std::string_view 行) {
    if (!行.empty() && 行.back() == '\r') {
        行.remove_suffix(1);
    }
    // The fields as 分割文本 cuts them at "|+|" (a final separator gives no empty field after
    // it), walked byte by byte: the fields are a few bytes each, and a library search for each
    // separator cost more than the walk.
    std::array<std::string_view, 5> 格;
    std::size_t 个数 = 0;
    std::size_t 起点 = 0;
    const auto 加 = [&](std::size_t 终点) {
        if (个数 == 格.size()) {
            return false;
        }
        格[个数++] = 行.substr(起点, 终点 - 起点);
        return true;
    };
    for (std::size_t i = 0; i + 3 <= 行.size(); ++i) {
        if (行[i] == '|' && 行[i + 1] == '+' && 行[i + 2] == '|') {
            if (!加(i)) {
                return std::nullopt;
            }
            起点 = i + 3;
            i += 2;
        }
    }
    if (起点 < 行.size() && !加(行.size())) {
        return std::nullopt;
    }
    if (个数 != 格.size()) {
        return std::nullopt;
    }
    return 开奖行{格[1], 格[3], 到整数(格[4]), 格[0]};
}

// Where the last line feed in `文本` is, npos when there is none. The lines of a history are
// walked from its end, and rfind looks at one byte at a time: this looks at eight, by the usual
// test for a zero byte in a word, and at single bytes only within the word that has one.
std::size_t 末个换行(std::string_view 文本) {
    constexpr std::uint64_t 各一 = 0x0101010101010101u;
    constexpr std::uint64_t 各高位 = 0x8080808080808080u;
    std::size_t n = 文本.size();
    while (n >= 8) {
        std::uint64_t 八字节;
        std::memcpy(&八字节, 文本.data() + n - 8, 8);
        const std::uint64_t x = 八字节 ^ (各一 * '\n');
        if (((x - 各一) & ~x & 各高位) != 0) {
            break;
        }
        n -= 8;
    }
    for (; n > 0; --n) {
        if (文本[n - 1] == '\n') {
            return n - 1;
        }
    }
    return std::string_view::npos;
}

} // namespace

历史读取结果 读开奖表(std::string_view 内容) {
    历史读取结果 结果;
    结果.历史.reserve(static_cast<std::size_t>(std::count(内容.begin(), 内容.end(), '\n')) + 1);
    // The splitting rule already drops the empty part after a final line break.
    int 行号 = 0;
    逐段(内容, "\n", [&](std::string_view 行) {
        ++行号;
        const auto 记录 = 读开奖行(行);
        if (!记录) {
            结果.错误行 = 行号;
            return false;
        }
        结果.历史.push_back(*记录);
        return true;
    });
    结果.成功 = 结果.错误行 == 0;
    if (!结果.成功) {
        结果.历史.clear();
    }
    return 结果;
}

int 倒序读开奖表(std::string_view 内容, const std::function<void(const 开奖行&)>& 处理) {
    // The lines 读开奖表 cuts, walked from the last: the text without one final line feed, cut
    // at every line feed; the empty text has none.
    if (内容.empty()) {
        return 0;
    }
    std::string_view 余 = 内容;
    if (余.back() == '\n') {
        余.remove_suffix(1);
    }
    int 自末 = 0;      // lines walked so far, counted from the last
    int 错行自末 = -1; // of the line nearest the top without five fields
    for (;;) {
        const std::size_t 换行 = 末个换行(余);
        const std::string_view 行 = 换行 == std::string_view::npos ? 余 : 余.substr(换行 + 1);
        if (const auto 记录 = 读开奖行(行)) {
            if (错行自末 < 0) {
                处理(*记录);
            }
        } else {
            错行自末 = 自末;
        }
        ++自末;
        if (换行 == std::string_view::npos) {
            break;
        }
        余 = 余.substr(0, 换行);
    }
    return 错行自末 < 0 ? 0 : 自末 - 错行自末;
}

} // namespace k3
