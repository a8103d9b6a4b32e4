// Opening a web address in the desktop's browser.
#pragma once

#include <string_view>

namespace k3 {

class 类_浏览器 {
public:
    类_浏览器() = default;
    virtual ~类_浏览器() = default;
    类_浏览器(const 类_浏览器&) = delete;
    类_浏览器& operator=(const 类_浏览器&) = delete;

    // Hands an http or https address to the browser; any other address is refused with false.
    virtual bool 打开网址(std::string_view 地址) = 0;
};

// Whether an address may go to the browser: an absolute http or https address with a host.
bool 是网页地址(std::string_view 地址);

} // namespace k3
