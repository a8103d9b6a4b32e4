// The advert page reduced to what the advert box may show: text, paragraphs, line breaks, links,
// bold, italics and colour, simple tables and the page's images, so that no page can make the box
// read a file, freeze or overflow the stack in the layout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace k3 {

// Limits of a reduced page.
inline constexpr std::size_t 广告页读入上限 = 512u * 1024u; // bytes of the page looked at
inline constexpr std::size_t 广告页输出上限 = 256u * 1024u; // bytes of markup handed on
inline constexpr int 广告表格嵌套上限 = 3;
inline constexpr int 广告表格单元上限 = 400;
inline constexpr int 广告元素嵌套上限 = 24;
inline constexpr std::size_t 广告图片上限 = 16;

struct 广告图片 {
    std::size_t 位置 = 0; // where in 正文 its element goes once it has arrived
    std::string 地址;     // the src as the page wrote it, to be resolved against the page
    int 宽 = 0;           // the width and height the page asked for, 0 when none
    int 高 = 0;
};

struct 精简广告页 {
    std::string 正文;           // well-formed markup of the safe elements only
    std::vector<广告图片> 图片; // in page order, 正文 positions ascending
};

// The page (UTF-8) reduced: any other element is dropped with its content kept as text, scripts,
// styles and the like with their content; attributes other than a link's href, a colour and an
// image's size are dropped; tables nested deeper than the cap, or beyond the cell cap, lose their
// structure but keep their text.
精简广告页 精简广告页面(std::string_view 页面);

// The reduced page's markup with `已到`[i] images in place as <img src="k3img:i">.
std::string 广告页标记(const 精简广告页& 页, const std::vector<bool>& 已到);

} // namespace k3
