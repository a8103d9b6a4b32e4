// The desktop's browser, reached through Qt.
#pragma once

#include "platform/browser.h"

namespace k3 {

class 类_桌面浏览器 final : public 类_浏览器 {
public:
    bool 打开网址(std::string_view 地址) override;
};

} // namespace k3
