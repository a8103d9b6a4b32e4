// Pages for the advert box: where a page came from, and its text in the charset it declares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace k3 {

struct 网页 {
    std::string 地址; // where the page finally came from; links in it are relative to this
    std::string 正文; // its HTML as UTF-8; empty when it could not be fetched
};

// An image of an advert page: its bytes and the type its server named.
struct 网页图片 {
    std::string 字节;     // empty when it could not be fetched
    std::string 内容类型; // the Content-Type header
};

// The largest image the advert box fetches.
inline constexpr std::size_t 网页图片上限 = 1024u * 1024u;

// The page's text as UTF-8: in the charset of the Content-Type header, else in the one a
// <meta> element declares in its first 1024 bytes, else taken as UTF-8. GBK, GB2312 and
// GB18030 go through the GBK conversion; other charsets are passed over. Invalid bytes become
// U+FFFD.
std::string 网页到UTF8(std::string_view 内容类型, std::string_view 正文);

} // namespace k3
