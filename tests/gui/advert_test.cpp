// The advert box against a small web server on loopback: redirects, charsets and relative links,
// through the program's real client and window.
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

#include "tests/gui/program_harness.h"
#include "tests/service/service_suite.h"
#include "text/gbk.h"

using namespace k3;
using namespace k3::gui;

namespace {

// Serves a handful of pages on loopback for the whole suite, next to the draw service the base
// fixture starts, and has the program load them into its advert box. A test builds a program,
// calls 载入 with a path and the address it expects to end at, then reads the box. The server
// answers on its own thread while 等到 keeps the Qt event loop turning on the test's thread; the
// box's 地址 property is how a test sees that a load has ended.
class 广告夹具 : public 服务套件夹具 {
protected:
    static void SetUpTestSuite() {
        启动服务();
        网站 = new httplib::Server;
        // /r/N redirects N + 1 times before it reaches the page.
        网站->Get(R"(/r/(\d+))", [](const httplib::Request& 请求, httplib::Response& 回应) {
            // Counts down by one per request: /r/4 goes to /r/3, /r/2, /r/1, /r/0 and then the
            // page, five redirects in all; /r/5 makes six.
            const int n = std::stoi(请求.matches[1].str());
            回应.set_redirect(n > 0 ? "/r/" + std::to_string(n - 1) : "/dir/page.html");
        });
        网站->Get("/ftp", [](const httplib::Request&, httplib::Response& 回应) {
            回应.set_redirect("ftp://127.0.0.1/dir/page.html");
        });
        网站->Get("/dir/page.html", [](const httplib::Request&, httplib::Response& 回应) {
            回应.set_content(转GBK("<p>头部广告</p>"), "text/html; charset=\"GBK\"");
        });
        网站->Get("/meta.html", [](const httplib::Request&, httplib::Response& 回应) {
            // The header gives no charset, so only the markup can: the GBK bytes come out right
            // only if the utf-8 inside the comment is skipped.
            回应.set_content(转GBK("<html><head><!-- <meta charset=utf-8> --><meta "
                                   "http-equiv='Content-Type' content='text/html; "
                                   "charset=gb2312'></head><body><p>元素广告</p></body></html>"),
                             "text/html");
        });
        网站->Get("/dir/other.html", [](const httplib::Request&, httplib::Response& 回应) {
            回应.set_content("<p>另一页</p>", "text/html");
        });
        // The port is fixed before the thread starts, so 网址 can use it from then on;
        // listen_after_bind holds that thread until stop.
        端口 = 网站->bind_to_any_port("127.0.0.1");
        线程 = new std::thread([] { 网站->listen_after_bind(); });
        while (!网站->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void TearDownTestSuite() {
        网站->stop();
        // The order matters: a std::thread must be joined before it is deleted, and its function
        // uses the server until it returns.
        线程->join();
        delete 线程;
        delete 网站;
        服务套件夹具::TearDownTestSuite();
    }

    static std::string 网址(const std::string& 路径) {
        return "http://127.0.0.1:" + std::to_string(端口) + 路径;
    }
    static QTextBrowser& 浏览框(程序实例& 程序) {
        return *控件<QTextBrowser>(*程序.窗口, "超文本浏览框1");
    }
    // Loads `路径` into the box and waits until the page from `到达` is in.
    static bool 载入(程序实例& 程序, const std::string& 路径, const std::string& 到达) {
        程序.窗口->载入广告(网址(路径));
        return 等到(
            [&] { return 浏览框(程序).property("地址").toString().toStdString() == 网址(到达); },
            10000);
    }

    static inline httplib::Server* 网站 = nullptr;
    static inline std::thread* 线程 = nullptr;
    static inline int 端口 = 0;
};

TEST_F(广告夹具, RedirectsUpToFiveAndTheDeclaredCharset) {
    程序实例 程序(服务->主地址(), 服务->备用地址());
    ASSERT_TRUE(程序.创建());
    // Five redirects are followed; the page names its charset in the Content-Type header.
    ASSERT_TRUE(载入(程序, "/r/4", "/dir/page.html"));
    EXPECT_EQ(浏览框(程序).toPlainText(), "头部广告");
    // Or in a <meta> element, past a commented-out one.
    ASSERT_TRUE(载入(程序, "/meta.html", "/meta.html"));
    EXPECT_EQ(浏览框(程序).toPlainText(), "元素广告");
    // A sixth redirect, or one to another scheme, is not followed: the box stays empty.
    for (const char* 路径 : {"/r/5", "/ftp"}) {
        // A refused redirect leaves the address asked for, not its target, in the property, so the
        // wait looks for that one.
        ASSERT_TRUE(载入(程序, 路径, 路径)) << 路径;
        EXPECT_EQ(浏览框(程序).toPlainText(), "") << 路径;
    }
}

TEST_F(广告夹具, TheServiceCallsFollowNoRedirect) {
    const auto 平台 = 新建系统HTTP平台();
    HTTP请求 请求;
    请求.地址 = 网址("/r/0");
    const HTTP应答 应答 = 平台->新建连接({})->执行(请求);
    EXPECT_TRUE(应答.成功);
    EXPECT_EQ(应答.状态, 302);
    EXPECT_EQ(应答.地址, 网址("/r/0"));
}

TEST_F(广告夹具, LinksAreRelativeToThePagesAddress) {
    程序实例 程序(服务->主地址(), 服务->备用地址());
    ASSERT_TRUE(程序.创建());
    ASSERT_TRUE(程序.首次激活());
    ASSERT_TRUE(载入(程序, "/r/0", "/dir/page.html"));
    const QString 页面 = 浏览框(程序).toHtml();
    // The base is the address after the redirect: a.html against /dir/page.html gives /dir/a.html,
    // while against /r/0 it would give /r/a.html.
    const std::pair<const char*, std::string> 表[] = {
        {"a.html", 网址("/dir/a.html")},
        {"/promo", 网址("/promo")},
        {"?q", 网址("/dir/page.html?q")},
        {"//other.test/x", "http://other.test/x"},
        {"https://other.test/y", "https://other.test/y"},
    };
    for (const auto& [链接, 地址] : 表) {
        程序.浏览器->已打开.clear();
        emit 浏览框(程序).anchorClicked(QUrl(链接));
        EXPECT_EQ(程序.浏览器->已打开, std::vector<std::string>{地址}) << 链接;
    }
    EXPECT_EQ(浏览框(程序).toHtml(), 页面);
}

TEST_F(广告夹具, BeforeStartUpARelativeLinkOpensInTheBox) {
    程序实例 程序(服务->主地址(), 服务->备用地址());
    // 首次激活 is left out: start-up has not ended, so the link must stay in the box.
    ASSERT_TRUE(程序.创建());
    ASSERT_TRUE(载入(程序, "/dir/page.html", "/dir/page.html"));
    emit 浏览框(程序).anchorClicked(QUrl("other.html"));
    EXPECT_TRUE(等到([&] { return 浏览框(程序).toPlainText() == "另一页"; }, 10000));
    EXPECT_EQ(浏览框(程序).property("地址").toString().toStdString(), 网址("/dir/other.html"));
    EXPECT_TRUE(程序.浏览器->已打开.empty());
}

} // namespace
