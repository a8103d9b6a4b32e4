// Which charset a page is decoded in: the header's, else a <meta> element's, else UTF-8.
#include <gtest/gtest.h>

#include "service/web_page.h"
#include "text/gbk.h"

using namespace k3;

TEST(网页到UTF8, TheDeclaredCharsetDecides) {
    const std::string 广告 = "广告";
    const std::string GBK广告 = 转GBK(广告);
    struct 情形 {
        std::string 内容类型;
        std::string 正文;
        std::string 期望;
    };
    const 情形 表[] = {
        {"text/html; charset=GBK", GBK广告, 广告},
        {"text/html;charset=\"gb2312\"", GBK广告, 广告},
        {"text/html; charset = GB18030 ", GBK广告, 广告},
        // The header wins over the page.
        {"text/html; charset=utf-8", "<meta charset=gbk>" + 广告, "<meta charset=gbk>" + 广告},
        // Without one in the header (or with a charset it does not know), the page's own.
        {"text/html", "<META CHARSET='gbk'>" + GBK广告, "<META CHARSET='gbk'>" + 广告},
        {"text/html; charset=x-unknown", "<meta charset=gbk>" + GBK广告,
         "<meta charset=gbk>" + 广告},
        {"", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">" + GBK广告,
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">" + 广告},
        // A content without http-equiv, a commented-out element and one past the first 1024
        // bytes declare nothing.
        {"", "<meta content=\"text/html; charset=gbk\">" + 广告,
         "<meta content=\"text/html; charset=gbk\">" + 广告},
        {"", "<!-- <meta charset=gbk> -->" + 广告, "<!-- <meta charset=gbk> -->" + 广告},
        {"", std::string(1024, ' ') + "<meta charset=gbk>" + 广告,
         std::string(1024, ' ') + "<meta charset=gbk>" + 广告},
        // Not a meta element.
        {"", "<metadata charset=gbk>" + 广告, "<metadata charset=gbk>" + 广告},
        {"text/plain", 广告, 广告},
    };
    for (const auto& 例 : 表) {
        EXPECT_EQ(网页到UTF8(例.内容类型, 例.正文), 例.期望) << 例.内容类型 << " | " << 例.正文;
    }
}
