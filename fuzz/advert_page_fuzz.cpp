// Fuzzes the advert page on its way to the box: the charset sniffing (the first line is the
// Content-Type header, the rest the page), then the reduction. The text must come out valid UTF-8
// and the reduction within its caps, its tables balanced, and reducing it again must change
// nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "service/advert_page.h"
#include "service/web_page.h"
#include "text/utf8.h"

namespace {

std::size_t 次数(const std::string& 文本, std::string_view 片段) {
    std::size_t n = 0;
    for (auto i = 文本.find(片段); i != std::string::npos; i = 文本.find(片段, i + 1)) {
        ++n;
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string_view 原文(reinterpret_cast<const char*>(数据), 长度);
    const std::size_t 换行 = std::min(原文.find('\n'), 原文.size());
    const std::string_view 类型 = 原文.substr(0, 换行);
    const std::string_view 正文 = 原文.substr(std::min(换行 + 1, 原文.size()));

    const std::string 页面 = k3::网页到UTF8(类型, 正文);
    if (k3::规整UTF8(页面, "\xEF\xBF\xBD") != 页面) {
        std::abort();
    }
    const k3::精简广告页 页 = k3::精简广告页面(页面);
    if (页.正文.size() > k3::广告页输出上限 + 64 * k3::广告元素嵌套上限 ||
        页.图片.size() > k3::广告图片上限 ||
        次数(页.正文, "<table>") != 次数(页.正文, "</table>") ||
        页.正文.find('\0') != std::string::npos) {
        std::abort();
    }
    std::size_t 上个 = 0;
    for (const auto& 图 : 页.图片) {
        if (图.位置 < 上个 || 图.位置 > 页.正文.size() || 图.宽 < 0 || 图.宽 > 400 || 图.高 < 0 ||
            图.高 > 400) {
            std::abort();
        }
        上个 = 图.位置;
    }
    if (k3::精简广告页面(页.正文).正文 != 页.正文) {
        std::abort();
    }
    (void)k3::广告页标记(页, std::vector<bool>(页.图片.size(), true));
    return 0;
}
