// Message boxes through the system's own MessageBoxW, for programs without a toolkit.
#pragma once

#include "platform/message_box.h"

namespace k3 {

class 类_Win32消息框 final : public 类_消息框 {
public:
    void 提示(std::string_view 文本, 消息图标 图标) override;
    bool 询问(std::string_view 文本) override;
};

} // namespace k3
