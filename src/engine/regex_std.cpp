// The engine's regular expressions over std::wregex (ECMAScript), for systems without PCRE2.
// The patterns are Perl-style; the few constructs whose meaning differs are rewritten first.
#include "engine/regex.h"
#include "text/utf8.h"

#include <regex>

namespace k3 {

struct 类_正则::代码 {
    std::wregex 表达式;
};

namespace {

// Decodes strict UTF-8 into wide characters (UTF-16 where wchar_t has 16 bits) and records the
// byte offset at which each wide unit starts, plus the end. Nothing for invalid UTF-8.
bool 解码(std::string_view 文本, std::wstring& 宽, std::vector<std::size_t>& 位置) {
    宽.clear();
    位置.clear();
    std::size_t i = 0;
    while (i < 文本.size()) {
        const std::size_t 长 = UTF8序列长度(文本.substr(i));
        if (长 == 0) {
            return false;
        }
        char32_t 码 = UTF8码点(文本.substr(i, 长));
        if constexpr (sizeof(wchar_t) == 2) {
            if (码 >= 0x10000) {
                码 -= 0x10000;
                宽 += static_cast<wchar_t>(0xD800 + (码 >> 10));
                位置.push_back(i);
                宽 += static_cast<wchar_t>(0xDC00 + (码 & 0x3FF));
                位置.push_back(i);
                i += 长;
                continue;
            }
        }
        宽 += static_cast<wchar_t>(码);
        位置.push_back(i);
        i += 长;
    }
    位置.push_back(文本.size());
    return true;
}

// Rewrites what ECMAScript reads differently from Perl: "." must stop only at a line feed (not at
// a carriage return), and "\d" must mean the ASCII digits alone, whatever the wide-character
// classification of the C library says about other scripts' digits.
std::wstring 改写(const std::wstring& 模式) {
    std::wstring 出;
    bool 方括号内 = false;
    std::size_t 类起点 = 0; // where the class's members start in 出
    for (std::size_t i = 0; i < 模式.size(); ++i) {
        const wchar_t c = 模式[i];
        if (c == L'\\' && i + 1 < 模式.size()) {
            const wchar_t 下 = 模式[++i];
            if (下 == L'd') {
                出 += 方括号内 ? L"0-9" : L"[0-9]";
            } else {
                出 += c;
                出 += 下;
            }
            continue;
        }
        if (方括号内) {
            // "]" as a class's first member is a literal in Perl; ECMAScript has no such rule.
            if (c == L']' && 出.size() == 类起点) {
                出 += L"\\]";
                continue;
            }
            方括号内 = c != L']';
            出 += c;
        } else if (c == L'[') {
            方括号内 = true;
            出 += c;
            if (i + 1 < 模式.size() && 模式[i + 1] == L'^') {
                出 += 模式[++i];
            }
            类起点 = 出.size();
        } else if (c == L'.') {
            出 += L"[^\\n]";
        } else {
            出 += c;
        }
    }
    return 出;
}

std::string 取片(std::string_view 文本, const std::vector<std::size_t>& 位置, std::ptrdiff_t 始,
                 std::ptrdiff_t 终) {
    const std::size_t a = 位置[static_cast<std::size_t>(始)];
    const std::size_t b = 位置[static_cast<std::size_t>(终)];
    return std::string(文本.substr(a, b - a));
}

匹配结果 转结果(const std::wsmatch& m, std::wstring::const_iterator 开头, std::string_view 文本,
                const std::vector<std::size_t>& 位置) {
    匹配结果 结果;
    结果.起点 = 位置[static_cast<std::size_t>(m[0].first - 开头)];
    结果.终点 = 位置[static_cast<std::size_t>(m[0].second - 开头)];
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i].matched) {
            结果.组.push_back(取片(文本, 位置, m[i].first - 开头, m[i].second - 开头));
        } else {
            结果.组.emplace_back();
        }
    }
    return 结果;
}

} // namespace

类_正则::类_正则(std::string_view 模式) {
    std::wstring 宽;
    std::vector<std::size_t> 位置;
    if (!解码(模式, 宽, 位置)) {
        return;
    }
    try {
        代码_ = new 代码{std::wregex(改写(宽), std::regex_constants::ECMAScript)};
    } catch (const std::regex_error&) {
        代码_ = nullptr;
    }
}

类_正则::~类_正则() {
    delete 代码_;
}

bool 类_正则::全文匹配(std::string_view 文本) const {
    std::wstring 宽;
    std::vector<std::size_t> 位置;
    if (代码_ == nullptr || !解码(文本, 宽, 位置)) {
        return false;
    }
    return std::regex_match(宽, 代码_->表达式);
}

std::optional<匹配结果> 类_正则::查找(std::string_view 文本, std::size_t 起点) const {
    std::wstring 宽;
    std::vector<std::size_t> 位置;
    if (代码_ == nullptr || 起点 > 文本.size() || !解码(文本, 宽, 位置)) {
        return std::nullopt;
    }
    // The wide unit at which the byte offset starts; an offset inside a character starts at the
    // next one.
    std::size_t 单元 = 0;
    while (单元 < 宽.size() && 位置[单元] < 起点) {
        ++单元;
    }
    const auto 开头 = 宽.cbegin();
    const auto 从 = 开头 + static_cast<std::ptrdiff_t>(单元);
    std::wsmatch m;
    const auto 标志 =
        单元 > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
    if (!std::regex_search(从, 宽.cend(), m, 代码_->表达式, 标志)) {
        return std::nullopt;
    }
    return 转结果(m, 开头, 文本, 位置);
}

} // namespace k3
