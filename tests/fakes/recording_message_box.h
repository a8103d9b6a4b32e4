// A message box that records what it would have shown and answers questions as told.
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace k3::fakes {

class 类_记录消息框 final : public 类_消息框 {
public:
    struct 消息 {
        std::string 文本;
        消息图标 图标;
        bool operator==(const 消息&) const = default;
    };

    void 提示(std::string_view 文本, 消息图标 图标) override {
        记录.push_back({std::string(文本), 图标});
    }
    bool 询问(std::string_view 文本) override {
        记录.push_back({std::string(文本), 消息图标::无});
        return 询问答案;
    }

    std::vector<std::string> 文本表() const {
        std::vector<std::string> 表;
        for (const auto& m : 记录) {
            表.push_back(m.文本);
        }
        return 表;
    }

    std::vector<消息> 记录;
    bool 询问答案 = true;
};

} // namespace k3::fakes
