// The check list box on a Qt list widget: checkable entries carrying a window handle.
#pragma once

#include "broadcast/check_list.h"

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace k3 {

class 类_Qt勾选列表框 final : public 类_勾选列表框 {
public:
    explicit 类_Qt勾选列表框(QListWidget& 列表);

    int 项数() const override;
    std::string 项文本(int 位置) const override;
    窗口标识 项值(int 位置) const override;
    bool 已勾选(int 位置) const override;
    void 加入项(const std::string& 文本, 窗口标识 值) override;
    void 删除项(int 位置) override;

    // Runs for each entry just added, unchecked, so that its window can check it.
    std::function<void(QListWidgetItem& 项)> 加入后;

private:
    QListWidget& 列表_;
};

} // namespace k3
