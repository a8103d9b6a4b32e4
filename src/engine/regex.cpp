// PCRE2 behind the engine's regular-expression interface.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "engine/regex.h"

#include <pcre2.h>

namespace k3 {

// Compiles a pattern with PCRE2, keeps the compiled code for the life of its 类_正则 and runs matches
// on it. 全文匹配 and 查找 both go through 执行 and differ only in anchoring and start offset. A null 代码_
// makes both report no match.
struct 类_正则::代码 {
    pcre2_code* 编译 = nullptr;
};

类_正则::类_正则(std::string_view 模式) {
    pcre2_compile_context* 上下文 = pcre2_compile_context_create(nullptr);
    // Set explicitly because the library's default newline is a build option; here "." stops at LF
    // alone and matches a CR.
    pcre2_set_newline(上下文, PCRE2_NEWLINE_LF);
    int 错误 = 0;
    PCRE2_SIZE 错误位置 = 0;
    // UTF mode lets a class such as [个十百] match a whole character rather than one of its bytes.
    pcre2_code* 编译 = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(模式.data()), 模式.size(),
                                     PCRE2_UTF, &错误, &错误位置, 上下文);
    pcre2_compile_context_free(上下文);
    if (编译 != nullptr) {
        代码_ = new 代码{编译};
    }
}

类_正则::~类_正则() {
    if (代码_ != nullptr) {
        pcre2_code_free(代码_->编译);
        delete 代码_;
    }
}

namespace {

// Runs one match; returns the match or nothing. Invalid UTF-8 in the subject simply fails.
std::optional<匹配结果> 执行(pcre2_code* 编译, std::string_view 文本, std::size_t 起点,
                             uint32_t 选项) {
    if (起点 > 文本.size()) {
        return std::nullopt;
    }
    pcre2_match_data* 数据 = pcre2_match_data_create_from_pattern(编译, nullptr);
    const int 结 = pcre2_match(编译, reinterpret_cast<PCRE2_SPTR>(文本.data()), 文本.size(), 起点,
                               选项, 数据, nullptr);
    std::optional<匹配结果> 结果;
    if (结 > 0) {
        const PCRE2_SIZE* 向量 = pcre2_get_ovector_pointer(数据);
        const uint32_t 组数 = pcre2_get_ovector_count(数据);
        匹配结果 m;
        m.起点 = 向量[0];
        m.终点 = 向量[1];
        for (uint32_t i = 0; i < 组数; ++i) {
            const PCRE2_SIZE a = 向量[2 * i], b = 向量[2 * i + 1];
            // A group that took no part becomes an empty entry, so indices in 组 stay those of the
            // pattern.
            if (a == PCRE2_UNSET || b < a) {
                m.组.emplace_back();
            } else {
                m.组.emplace_back(文本.substr(a, b - a));
            }
        }
        结果 = std::move(m);
    }
    // The offsets in 向量 belong to 数据, so it is freed only after they are read.
    pcre2_match_data_free(数据);
    return 结果;
}

} // namespace

bool 类_正则::全文匹配(std::string_view 文本) const {
    return 代码_ != nullptr &&
           执行(代码_->编译, 文本, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED).has_value();
}

std::optional<匹配结果> 类_正则::查找(std::string_view 文本, std::size_t 起点) const {
    if (代码_ == nullptr) {
        return std::nullopt;
    }
    return 执行(代码_->编译, 文本, 起点, 0);
}

} // namespace k3
