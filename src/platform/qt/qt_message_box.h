// Message boxes drawn by Qt.
#pragma once

#include "platform/message_box.h"

namespace k3 {

class 类_Qt消息框 final : public 类_消息框 {
public:
    void 提示(std::string_view 文本, 消息图标 图标) override;
    void 告知(std::string_view 文本, 消息图标 图标) override;
    bool 询问(std::string_view 文本) override;
};

} // namespace k3
