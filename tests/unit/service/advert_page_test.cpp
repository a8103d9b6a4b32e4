// The advert page's reduction: what stays, what goes, and the caps that keep a page from freezing
// or overflowing the box.
#include "service/advert_page.h"

#include <gtest/gtest.h>

namespace k3 {
namespace {

// Feeds page markup to the reduction and checks the body it builds, its image list and its size.
// The body keeps a small set of elements and attributes, its text is escaped, and images leave it
// for a list. A second step, 广告页标记, takes the reduced page with one arrived flag per image and
// puts those images back at their places. The last test goes far past the nesting, cell and output
// caps and expects the result to stop at them.
TEST(精简广告页, KeepsTheSafeSubsetAndDropsTheRest) {
    // The raw strings use the delimiter h because one page holds a bracket followed by a quote,
    // which would end a plain one. In the misnested case the end of b closes the open i first, and
    // the later ends of i and p find nothing open and vanish.
    const std::pair<std::string, std::string> 案例表[] = {
        {"<p>一<br>二</p>", "<p>一<br>二</p>"},
        {"<P CLASS=x>a</P>", "<p>a</p>"},
        {"<b>粗</b><strong>粗</strong><em>斜</em>", "<b>粗</b><b>粗</b><i>斜</i>"},
        {"<h3>标题</h3>", "<p><b>标题</b></p>"},
        {R"h(<a href="x.html?a=1&amp;b=2" onclick="evil()">链</a>)h",
         R"h(<a href="x.html?a=1&amp;b=2">链</a>)h"},
        {R"h(<a href='"><script>'>x</a>)h", R"h(<a href="&quot;&gt;&lt;script&gt;">x</a>)h"},
        {R"h(<font color="#c0392b" size=7>红</font>)h", R"h(<font color="#c0392b">红</font>)h"},
        {R"h(<span style="font-size:40px;color:red">大</span>)h",
         R"h(<font color="red">大</font>)h"},
        {R"h(<span style="color:url(x)">c</span>)h", "c"},
        {R"h(<font color="expression(alert(1))">c</font>)h", "c"},
        // Scripts, styles, the head and comments go with their content.
        {"<head><title>t</title><style>p{}</style></head><script>x<y</script>文<!-- c -->字",
         "文字"},
        {"<div style=\"background:url(file:///dev/zero)\">d</div>", "<div>d</div>"},
        // Unknown elements lose their tags, not their text; markup-looking text stays text.
        {"<marquee><blink>动</blink></marquee>", "动"},
        {"a < b && c > d &copy; &#169; &x", "a &lt; b &amp;&amp; c &gt; d &copy; &#169; &amp;x"},
        // Unclosed elements are closed, stray ends ignored, misnested ones closed in order.
        {"<b><i>x</b>y</i></p>", "<b><i>x</i></b>y"},
        {"<table><tr><td>1</td><td>2</td></tr></table>",
         "<table><tr><td>1</td><td>2</td></tr></table>"},
        {"<td>x</td><tr>y</tr>", "xy"}, // cells outside a table row
        {"<link rel=stylesheet href=s.css><meta charset=gbk><base href=file:///>z", "z"},
        {std::string("n\0ul", 4), "nul"},
        {"<p", "<p></p>"},
    };
    for (const auto& [页, 期望] : 案例表) {
        const 精简广告页 结果 = 精简广告页面(页);
        EXPECT_EQ(结果.正文, 期望) << 页;
        EXPECT_TRUE(结果.图片.empty()) << 页;
    }
}

TEST(精简广告页, ImagesAreListedAndPutInOnlyOnceArrived) {
    const 精简广告页 页 = 精简广告页面(
        R"h(<p>a<img src="/x.png" width=20 height="999999">b<IMG SRC='file:///dev/zero'><img>c</p>)h");
    EXPECT_EQ(页.正文, "<p>abc</p>");
    // The img without a src is not listed, and a height of 999999 becomes 0, which leaves the
    // attribute out of the markup.
    ASSERT_EQ(页.图片.size(), 2u);
    EXPECT_EQ(页.图片[0].地址, "/x.png");
    EXPECT_EQ(页.图片[0].宽, 20);
    EXPECT_EQ(页.图片[0].高, 0);
    EXPECT_EQ(页.图片[1].地址, "file:///dev/zero");
    EXPECT_EQ(广告页标记(页, {}), "<p>abc</p>");
    EXPECT_EQ(广告页标记(页, {true, false}), R"h(<p>a<img src="k3img:0" width="20">bc</p>)h");
    // An image is named by its index in the list, not by arrival: the second is k3img:1 even when
    // it comes alone.
    EXPECT_EQ(广告页标记(页, {false, true}), R"h(<p>ab<img src="k3img:1">c</p>)h");

    std::string 多图;
    for (int i = 0; i < 100; ++i) {
        多图 += "<img src=/i.png>";
    }
    EXPECT_EQ(精简广告页面(多图).图片.size(), 广告图片上限);
}

TEST(精简广告页, DeepOrHugePagesStayWithinTheCaps) {
    const auto 次数 = [](const std::string& 文本, const std::string& 片段) {
        std::size_t n = 0;
        for (auto i = 文本.find(片段); i != std::string::npos; i = 文本.find(片段, i + 1)) {
            ++n;
        }
        return n;
    };
    std::string 深表;
    for (int i = 0; i < 5000; ++i) {
        深表 += "<table><tr><td>";
    }
    深表 += "底";
    const 精简广告页 表 = 精简广告页面(深表);
    EXPECT_EQ(次数(表.正文, "<table>"), static_cast<std::size_t>(广告表格嵌套上限));
    EXPECT_EQ(次数(表.正文, "<table>"), 次数(表.正文, "</table>"));
    // The text sits 5000 tables deep, so it must survive although the tables around it past the
    // cap are dropped.
    EXPECT_NE(表.正文.find("底"), std::string::npos);

    std::string 宽表 = "<table>";
    for (int i = 0; i < 10000; ++i) {
        宽表 += "<tr><td>x</td></tr>";
    }
    EXPECT_EQ(次数(精简广告页面(宽表).正文, "<td>"), static_cast<std::size_t>(广告表格单元上限));

    std::string 深粗(100000, ' ');
    // The last step, at 99999, replaces one character with three, so the string grows to 100002
    // and holds 33334 whole tags.
    for (std::size_t i = 0; i < 深粗.size(); i += 3) {
        深粗.replace(i, 3, "<b>");
    }
    EXPECT_EQ(次数(精简广告页面(深粗).正文, "<b>"), static_cast<std::size_t>(广告元素嵌套上限));

    const std::string 大页(8u * 1024u * 1024u, '<');
    // Each < may grow into a longer escape, so a few bytes over the cap are allowed; plain letters
    // below must fill it exactly.
    EXPECT_LE(精简广告页面(大页).正文.size(), 广告页输出上限 + 16);
    const std::string 长文(8u * 1024u * 1024u, 'x');
    EXPECT_EQ(精简广告页面(长文).正文.size(), 广告页输出上限);
}

} // namespace
} // namespace k3
