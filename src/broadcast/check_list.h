// The check list box that shows the chat windows and holds the user's choice of targets.
#pragma once

#include "platform/desktop.h"

#include <string>

namespace k3 {

class 类_勾选列表框 {
public:
    类_勾选列表框() = default;
    类_勾选列表框(const 类_勾选列表框&) = delete;
    类_勾选列表框& operator=(const 类_勾选列表框&) = delete;
    virtual ~类_勾选列表框() = default;

    virtual int 项数() const = 0;
    // Entries by their 0-based position.
    virtual std::string 项文本(int 位置) const = 0;
    virtual 窗口标识 项值(int 位置) const = 0;
    virtual bool 已勾选(int 位置) const = 0;
    // Appends an unchecked entry.
    virtual void 加入项(const std::string& 文本, 窗口标识 值) = 0;
    virtual void 删除项(int 位置) = 0;
};

} // namespace k3
