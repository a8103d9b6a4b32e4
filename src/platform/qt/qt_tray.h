// The notification area through Qt's system tray icon.
#pragma once

#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "platform/tray.h"

namespace k3 {

class 类_Qt托盘 final : public 类_托盘 {
public:
    // `图标` for the icon in the area, which is shown there whenever the desktop has one.
    explicit 类_Qt托盘(QIcon 图标);
    ~类_Qt托盘() override;

    bool 可用() override;
    void 置提示(std::string_view 文本) override;
    void 通知(std::string_view 标题, std::string_view 正文) override;

    // The menu of a right click; it stays the caller's.
    void 置菜单(QMenu* 菜单);
    // A left click (false) or a double click (true) on the icon.
    void 置点击处理(std::function<void(bool 双击)> 处理);

    // The tooltip as the icon holds it, with or without an area.
    QString 提示() const { return 图标_->toolTip(); }
    // The icon while it is in an area, else nullptr.
    QSystemTrayIcon* 图标() const;

private:
    std::unique_ptr<QSystemTrayIcon> 图标_;
};

// A tooltip's text as Qt is to be given it: shown as written, markup or not.
QString 提示文本(std::string_view 文本);

} // namespace k3
