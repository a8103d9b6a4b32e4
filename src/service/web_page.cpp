// Which charset a page declares, found as a browser finds it, and its text converted from it.
#include "service/web_page.h"

#include <array>

#include "text/gbk.h"
#include "text/utf8.h"

namespace k3 {

namespace {

enum class 字符集 { 未知, UTF8, GBK };

char 小写(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool 是空白(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::string 小写文本(std::string_view 文本) {
    std::string 出;
    for (char c : 文本) {
        出 += 小写(c);
    }
    return 出;
}

// The labels browsers give these two encodings.
字符集 按标签(std::string_view 标签) {
    while (!标签.empty() && 是空白(标签.front())) {
        标签.remove_prefix(1);
    }
    while (!标签.empty() && 是空白(标签.back())) {
        标签.remove_suffix(1);
    }
    const std::string 名 = 小写文本(标签);
    static constexpr std::array<std::string_view, 3> UTF8名{"utf-8", "utf8", "unicode-1-1-utf-8"};
    static constexpr std::array<std::string_view, 10> GBK名{
        "gbk",        "gb2312",  "gb18030",  "x-gbk",           "gb_2312",
        "gb_2312-80", "chinese", "csgb2312", "csiso58gb231280", "iso-ir-58"};
    for (std::string_view n : UTF8名) {
        if (名 == n) {
            return 字符集::UTF8;
        }
    }
    for (std::string_view n : GBK名) {
        if (名 == n) {
            return 字符集::GBK;
        }
    }
    return 字符集::未知;
}

// The value after "charset=" in a Content-Type text (a header, or a <meta> element's content),
// quoted or not.
字符集 从内容类型(std::string_view 文本) {
    const std::string 低 = 小写文本(文本);
    std::size_t 位置 = 0;
    while ((位置 = 低.find("charset", 位置)) != std::string::npos) {
        位置 += 7;
        std::size_t i = 位置;
        while (i < 低.size() && 是空白(低[i])) {
            ++i;
        }
        if (i >= 低.size() || 低[i] != '=') {
            continue;
        }
        ++i;
        while (i < 低.size() && 是空白(低[i])) {
            ++i;
        }
        if (i >= 低.size()) {
            return 字符集::未知;
        }
        if (低[i] == '"' || 低[i] == '\'') {
            const std::size_t 尾 = 低.find(低[i], i + 1);
            if (尾 == std::string::npos) {
                return 字符集::未知;
            }
            return 按标签(std::string_view(低).substr(i + 1, 尾 - i - 1));
        }
        std::size_t 尾 = i;
        while (尾 < 低.size() && !是空白(低[尾]) && 低[尾] != ';') {
            ++尾;
        }
        return 按标签(std::string_view(低).substr(i, 尾 - i));
    }
    return 字符集::未知;
}

// Reads one attribute of a tag from `i` on; false at the tag's end.
bool 读属性(std::string_view 文本, std::size_t& i, std::string& 名, std::string& 值) {
    名.clear();
    值.clear();
    while (i < 文本.size() && (是空白(文本[i]) || 文本[i] == '/')) {
        ++i;
    }
    if (i >= 文本.size() || 文本[i] == '>') {
        return false;
    }
    while (i < 文本.size() && !是空白(文本[i]) && 文本[i] != '=' && 文本[i] != '>' &&
           文本[i] != '/') {
        名 += 小写(文本[i++]);
    }
    while (i < 文本.size() && 是空白(文本[i])) {
        ++i;
    }
    if (i >= 文本.size() || 文本[i] != '=') {
        return true;
    }
    ++i;
    while (i < 文本.size() && 是空白(文本[i])) {
        ++i;
    }
    if (i < 文本.size() && (文本[i] == '"' || 文本[i] == '\'')) {
        const char 引号 = 文本[i++];
        while (i < 文本.size() && 文本[i] != 引号) {
            值 += 文本[i++];
        }
        ++i;
        return true;
    }
    while (i < 文本.size() && !是空白(文本[i]) && 文本[i] != '>') {
        值 += 文本[i++];
    }
    return true;
}

// The charset the first <meta> that declares one gives, past comments and other tags.
字符集 从元素(std::string_view 文本) {
    std::size_t i = 0;
    while ((i = 文本.find('<', i)) != std::string_view::npos) {
        if (文本.substr(i, 4) == "<!--") {
            const std::size_t 尾 = 文本.find("-->", i + 4);
            if (尾 == std::string_view::npos) {
                return 字符集::未知;
            }
            i = 尾 + 3;
            continue;
        }
        const std::string 头 = 小写文本(文本.substr(i, 6));
        if (头.size() == 6 && 头.starts_with("<meta") && (是空白(头[5]) || 头[5] == '/')) {
            i += 5;
            std::string 名, 值, 内容;
            bool 是内容类型 = false;
            字符集 声明 = 字符集::未知;
            bool 有声明 = false;
            while (读属性(文本, i, 名, 值)) {
                if (名 == "charset" && !有声明) {
                    声明 = 按标签(值);
                    有声明 = true;
                } else if (名 == "http-equiv") {
                    是内容类型 = 小写文本(值) == "content-type";
                } else if (名 == "content") {
                    内容 = 值;
                }
            }
            if (!有声明 && 是内容类型) {
                声明 = 从内容类型(内容);
            }
            if (声明 != 字符集::未知) {
                return 声明;
            }
            continue;
        }
        ++i;
    }
    return 字符集::未知;
}

} // namespace

std::string 网页到UTF8(std::string_view 内容类型, std::string_view 正文) {
    字符集 集 = 从内容类型(内容类型);
    if (集 == 字符集::未知) {
        集 = 从元素(正文.substr(0, 1024));
    }
    // Bytes that are no UTF-8 become U+FFFD here, as the GBK conversion makes them, so that what
    // the page reduction reads is valid text either way.
    return 集 == 字符集::GBK ? 转UTF8(正文) : 规整UTF8(正文, "\xEF\xBF\xBD");
}

} // namespace k3
