// A browser that records the addresses it was asked to open, refusing what the real one refuses.
#pragma once

#include <string>
#include <vector>

#include "platform/browser.h"

namespace k3::fakes {

class 类_记录浏览器 final : public 类_浏览器 {
public:
    bool 打开网址(std::string_view 地址) override {
        if (!是网页地址(地址)) {
            拒绝.emplace_back(地址);
            return false;
        }
        已打开.emplace_back(地址);
        return true;
    }

    std::vector<std::string> 已打开;
    std::vector<std::string> 拒绝;
};

} // namespace k3::fakes
