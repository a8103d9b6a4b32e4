// A notification area that records the tooltip and the notices it would have shown.
#pragma once

#include <string>
#include <vector>

#include "platform/tray.h"

namespace k3::fakes {

class 类_记录托盘 final : public 类_托盘 {
public:
    struct 通知项 {
        std::string 标题;
        std::string 正文;
        bool operator==(const 通知项&) const = default;
    };

    bool 可用() override { return 有托盘; }
    void 置提示(std::string_view 文本) override { 提示 = std::string(文本); }
    void 通知(std::string_view 标题, std::string_view 正文) override {
        if (有托盘) {
            通知表.push_back({std::string(标题), std::string(正文)});
        }
    }

    bool 有托盘 = true;
    std::string 提示;
    std::vector<通知项> 通知表;
};

} // namespace k3::fakes
