// The updater's message box: every message also goes to standard error, so that a run from a
// terminal or a script can read why an update was refused.
#pragma once

#include <cstdio>

#include "platform/message_box.h"

namespace k3 {

class 类_回显消息框 final : public 类_消息框 {
public:
    explicit 类_回显消息框(类_消息框& 框) : 框_(框) {}

    void 提示(std::string_view 文本, 消息图标 图标) override {
        std::fprintf(stderr, "更新器: %.*s\n", static_cast<int>(文本.size()), 文本.data());
        std::fflush(stderr);
        框_.提示(文本, 图标);
    }
    bool 询问(std::string_view 文本) override { return 框_.询问(文本); }

private:
    类_消息框& 框_;
};

} // namespace k3
