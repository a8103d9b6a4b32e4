// Message boxes, so that logic reports to the user without knowing the toolkit.
#pragma once

#include <string_view>

namespace k3 {

enum class 消息图标 { 无, 信息, 错误 };

class 类_消息框 {
public:
    类_消息框() = default;
    virtual ~类_消息框() = default;
    类_消息框(const 类_消息框&) = delete;
    类_消息框& operator=(const 类_消息框&) = delete;

    // A modal box with the caption "信息：" and one OK button.
    virtual void 提示(std::string_view 文本, 消息图标 图标 = 消息图标::信息) = 0;

    // A box with news that asks nothing of the user, shown without waiting for it: the caller and
    // the event loop go on while it is open. Where no such box can be had, the modal one.
    virtual void 告知(std::string_view 文本, 消息图标 图标 = 消息图标::信息) { 提示(文本, 图标); }

    // A modal box with OK and Cancel; true when the user chose OK.
    virtual bool 询问(std::string_view 文本) = 0;
};

} // namespace k3
