// Reducing an advert page to the safe subset: a small tag scanner and a stack of open elements.
#include "service/advert_page.h"

#include <algorithm>
#include <array>

namespace k3 {

namespace {

bool 是字母(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool 是数字(char c) {
    return c >= '0' && c <= '9';
}
bool 是空白(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
char 小写(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string 小写文本(std::string_view 文本) {
    std::string 结果(文本);
    std::transform(结果.begin(), 结果.end(), 结果.begin(), 小写);
    return 结果;
}

// Text and attribute values escaped for the markup handed on; an entity the page wrote stays.
void 转义追加(std::string& 出, std::string_view 文本) {
    for (std::size_t i = 0; i < 文本.size(); ++i) {
        const char c = 文本[i];
        if (c == '<') {
            出 += "&lt;";
        } else if (c == '>') {
            出 += "&gt;";
        } else if (c == '"') {
            出 += "&quot;";
        } else if (c == '\0') {
            // dropped: nothing below reads past it, but Qt's parser would stop there
        } else if (c == '&') {
            std::size_t j = i + 1;
            while (j < 文本.size() && j - i <= 10 &&
                   (是字母(文本[j]) || 是数字(文本[j]) || 文本[j] == '#')) {
                ++j;
            }
            出 += (j > i + 1 && j < 文本.size() && 文本[j] == ';') ? "&" : "&amp;";
        } else {
            出 += c;
        }
    }
}

struct 属性 {
    std::string 名;
    std::string 值;
};

struct 标签 {
    std::string 名;
    bool 结束 = false;
    bool 自闭 = false;
    std::vector<属性> 属性表;

    const std::string* 取(std::string_view 名字) const {
        for (const auto& a : 属性表) {
            if (a.名 == 名字) {
                return &a.值;
            }
        }
        return nullptr;
    }
};

// Reads a tag at 页[i] == '<'; false, `i` untouched, when what follows is not one.
bool 读标签(std::string_view 页, std::size_t& i, 标签& 出) {
    std::size_t j = i + 1;
    出 = {};
    if (j < 页.size() && 页[j] == '/') {
        出.结束 = true;
        ++j;
    }
    if (j >= 页.size() || !是字母(页[j])) {
        return false;
    }
    const std::size_t 名始 = j;
    while (j < 页.size() && !是空白(页[j]) && 页[j] != '>' && 页[j] != '/') {
        ++j;
    }
    出.名 = 小写文本(页.substr(名始, j - 名始));
    for (;;) {
        while (j < 页.size() && (是空白(页[j]) || 页[j] == '/')) {
            出.自闭 = 页[j] == '/';
            ++j;
        }
        if (j >= 页.size()) {
            i = 页.size();
            return true;
        }
        if (页[j] == '>') {
            i = j + 1;
            return true;
        }
        const std::size_t 属性始 = j;
        while (j < 页.size() && !是空白(页[j]) && 页[j] != '>' && 页[j] != '=' && 页[j] != '/') {
            ++j;
        }
        属性 a{小写文本(页.substr(属性始, j - 属性始)), {}};
        while (j < 页.size() && 是空白(页[j])) {
            ++j;
        }
        if (j < 页.size() && 页[j] == '=') {
            ++j;
            while (j < 页.size() && 是空白(页[j])) {
                ++j;
            }
            if (j < 页.size() && (页[j] == '"' || 页[j] == '\'')) {
                const char 引号 = 页[j++];
                const std::size_t 止 = std::min(页.find(引号, j), 页.size());
                a.值 = 页.substr(j, 止 - j);
                j = std::min(止 + 1, 页.size());
            } else {
                const std::size_t 值始 = j;
                while (j < 页.size() && !是空白(页[j]) && 页[j] != '>') {
                    ++j;
                }
                a.值 = 页.substr(值始, j - 值始);
            }
        }
        if (!a.名.empty() && 出.属性表.size() < 16) {
            出.属性表.push_back(std::move(a));
        }
        出.自闭 = false;
    }
}

// Elements whose content is no text for the reader.
bool 跳过内容(std::string_view 名) {
    static constexpr std::array<std::string_view, 14> 表 = {
        "script", "style",  "title",  "textarea", "noscript", "template", "svg",
        "math",   "iframe", "object", "select",   "head",     "applet",   "noembed"};
    return std::find(表.begin(), 表.end(), 名) != 表.end();
}

// A colour as a name or #rgb / #rrggbb; empty for anything else.
std::string 颜色(std::string_view 值) {
    while (!值.empty() && 是空白(值.front())) {
        值.remove_prefix(1);
    }
    while (!值.empty() && (是空白(值.back()) || 值.back() == ';')) {
        值.remove_suffix(1);
    }
    if (值.size() >= 2 && 值.size() <= 7 && 值[0] == '#' &&
        std::all_of(值.begin() + 1, 值.end(),
                    [](char c) { return 是数字(c) || (小写(c) >= 'a' && 小写(c) <= 'f'); }) &&
        (值.size() == 4 || 值.size() == 7)) {
        return std::string(值);
    }
    if (!值.empty() && 值.size() <= 20 && std::all_of(值.begin(), 值.end(), 是字母)) {
        return std::string(值);
    }
    return {};
}

// The colour of a style attribute's "color:" declaration.
std::string 样式颜色(std::string_view 样式) {
    const std::string 小 = 小写文本(样式);
    std::size_t 位置 = 0;
    while ((位置 = 小.find("color", 位置)) != std::string::npos) {
        const bool 独立 = 位置 == 0 || 小[位置 - 1] == ';' || 是空白(小[位置 - 1]);
        std::size_t j = 位置 + 5;
        while (j < 小.size() && 是空白(小[j])) {
            ++j;
        }
        if (独立 && j < 小.size() && 小[j] == ':') {
            const std::size_t 止 = std::min(小.find(';', j), 小.size());
            return 颜色(样式.substr(j + 1, 止 - j - 1));
        }
        位置 += 5;
    }
    return {};
}

int 尺寸(const std::string* 值) {
    if (值 == nullptr || 值->empty() || 值->size() > 4 ||
        !std::all_of(值->begin(), 值->end(), 是数字)) {
        return 0;
    }
    return std::min(std::stoi(*值), 400);
}

class 精简器 {
public:
    精简广告页 运行(std::string_view 页) {
        页 = 页.substr(0, std::min(页.size(), 广告页读入上限));
        std::size_t i = 0;
        while (i < 页.size() && 结果_.正文.size() < 广告页输出上限) {
            const std::size_t 下个 = std::min(页.find('<', i), 页.size());
            if (下个 > i) {
                const std::size_t 长 = std::min(下个 - i, 广告页输出上限 - 结果_.正文.size());
                转义追加(结果_.正文, 页.substr(i, 长));
                i += 长;
                continue;
            }
            if (页.substr(i, 4) == "<!--") {
                const std::size_t 止 = 页.find("-->", i + 4);
                i = 止 == std::string_view::npos ? 页.size() : 止 + 3;
                continue;
            }
            if (页.substr(i, 2) == "<!" || 页.substr(i, 2) == "<?") {
                i = std::min(页.find('>', i), 页.size() - 1) + 1;
                continue;
            }
            标签 t;
            if (!读标签(页, i, t)) {
                结果_.正文 += "&lt;";
                ++i;
                continue;
            }
            if (!t.结束 && 跳过内容(t.名)) {
                i = 跳到结束(页, i, t.名);
                continue;
            }
            t.结束 ? 结束(t.名) : 开始(t);
        }
        while (!栈_.empty()) {
            关闭顶部();
        }
        return std::move(结果_);
    }

private:
    struct 元素 {
        std::string 名; // as in the page, mapped: h1-h6 are "h", strong "b", em "i", span "font"
        std::string 收尾;
    };

    static std::size_t 跳到结束(std::string_view 页, std::size_t i, const std::string& 名) {
        while (i < 页.size()) {
            const std::size_t 位置 = 页.find("</", i);
            if (位置 == std::string_view::npos) {
                return 页.size();
            }
            if (小写文本(页.substr(位置 + 2, 名.size())) == 名) {
                const std::size_t 止 = 页.find('>', 位置);
                return 止 == std::string_view::npos ? 页.size() : 止 + 1;
            }
            i = 位置 + 2;
        }
        return 页.size();
    }

    static std::string 归类(const std::string& 名) {
        if (名.size() == 2 && 名[0] == 'h' && 名[1] >= '1' && 名[1] <= '6') {
            return "h";
        }
        if (名 == "strong") {
            return "b";
        }
        if (名 == "em") {
            return "i";
        }
        if (名 == "span") {
            return "font";
        }
        return 名;
    }

    std::string 顶部() const { return 栈_.empty() ? std::string() : 栈_.back().名; }

    void 压入(std::string 名, const std::string& 开头, std::string 收尾) {
        结果_.正文 += 开头;
        栈_.push_back({std::move(名), std::move(收尾)});
    }

    void 开始(const 标签& t) {
        const std::string 名 = 归类(t.名);
        if (名 == "br") {
            结果_.正文 += "<br>";
            return;
        }
        if (名 == "li") {
            结果_.正文 += "<br>";
            return;
        }
        if (名 == "img") {
            const std::string* 源 = t.取("src");
            if (源 != nullptr && !源->empty() && 结果_.图片.size() < 广告图片上限) {
                结果_.图片.push_back(
                    {结果_.正文.size(), *源, 尺寸(t.取("width")), 尺寸(t.取("height"))});
            }
            return;
        }
        // A heading becomes two elements, and counts as two, so that its markup reduced again
        // comes out the same.
        if (static_cast<int>(栈_.size()) + (名 == "h" ? 2 : 1) > 广告元素嵌套上限) {
            return;
        }
        if (名 == "p" || 名 == "div" || 名 == "b" || 名 == "i" || 名 == "u") {
            压入(名, "<" + 名 + ">", "</" + 名 + ">");
        } else if (名 == "h") {
            压入(名, "<p><b>", "</b></p>");
            栈_.push_back({"h内", ""});
        } else if (名 == "font") {
            const std::string* 值 = t.名 == "font" ? t.取("color") : t.取("style");
            const std::string 色 =
                值 == nullptr ? std::string() : (t.名 == "font" ? 颜色(*值) : 样式颜色(*值));
            if (色.empty()) {
                压入(名, "", "");
            } else {
                压入(名, "<font color=\"" + 色 + "\">", "</font>");
            }
        } else if (名 == "a") {
            std::string 开头 = "<a";
            if (const std::string* 链接 = t.取("href")) {
                开头 += " href=\"";
                转义追加(开头, *链接);
                开头 += "\"";
            }
            压入(名, 开头 + ">", "</a>");
        } else if (名 == "table") {
            if (表格深度_ < 广告表格嵌套上限 && 单元数_ < 广告表格单元上限) {
                ++表格深度_;
                压入(名, "<table>", "</table>");
            }
        } else if (名 == "tr") {
            if (顶部() == "table") {
                压入(名, "<tr>", "</tr>");
            }
        } else if (名 == "td" || 名 == "th") {
            if (顶部() == "tr" && 单元数_ < 广告表格单元上限) {
                ++单元数_;
                压入(名, "<" + 名 + ">", "</" + 名 + ">");
            }
        }
    }

    void 关闭顶部() {
        if (栈_.back().名 == "table") {
            --表格深度_;
        }
        结果_.正文 += 栈_.back().收尾;
        栈_.pop_back();
    }

    void 结束(const std::string& 原名) {
        const std::string 名 = 归类(原名);
        const auto 它 =
            std::find_if(栈_.rbegin(), 栈_.rend(), [&](const 元素& e) { return e.名 == 名; });
        if (它 == 栈_.rend()) {
            return;
        }
        const std::size_t 留下 = static_cast<std::size_t>(栈_.rend() - 它) - 1;
        while (栈_.size() > 留下) {
            关闭顶部();
        }
    }

    精简广告页 结果_;
    std::vector<元素> 栈_;
    int 表格深度_ = 0;
    int 单元数_ = 0;
};

} // namespace

精简广告页 精简广告页面(std::string_view 页面) {
    return 精简器().运行(页面);
}

std::string 广告页标记(const 精简广告页& 页, const std::vector<bool>& 已到) {
    std::string 标记;
    std::size_t 已写 = 0;
    for (std::size_t i = 0; i < 页.图片.size(); ++i) {
        if (i >= 已到.size() || !已到[i]) {
            continue;
        }
        const 广告图片& 图 = 页.图片[i];
        const std::size_t 位置 = std::min(图.位置, 页.正文.size());
        标记.append(页.正文, 已写, 位置 - 已写);
        已写 = 位置;
        标记 += "<img src=\"k3img:" + std::to_string(i) + "\"";
        if (图.宽 > 0) {
            标记 += " width=\"" + std::to_string(图.宽) + "\"";
        }
        if (图.高 > 0) {
            标记 += " height=\"" + std::to_string(图.高) + "\"";
        }
        标记 += ">";
    }
    标记.append(页.正文, 已写);
    return 标记;
}

} // namespace k3
