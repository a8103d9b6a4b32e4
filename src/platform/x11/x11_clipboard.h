// The X11 CLIPBOARD selection through Qt, with a watch on who fetched what this program put.
#pragma once

#include "platform/clipboard.h"

#include <QAbstractNativeEventFilter>

namespace k3 {

// Needs a QGuiApplication on the xcb platform. On X11 the clipboard holds no data of its own:
// the program that put the text serves it to the pasting window on request, from its event
// loop, which is also where the word that a text was fetched comes from. What this program owns
// when it ends goes to the desktop's clipboard manager, where one runs (Qt does that as the
// application goes).
class 类_X11剪贴板 final : public 类_剪贴板, private QAbstractNativeEventFilter {
public:
    类_X11剪贴板();
    ~类_X11剪贴板() override;

    std::optional<std::string> 取文本() override;
    void 置文本(const std::string& 文本) override;
    std::optional<剪贴板内容> 取全部() override;
    bool 置全部(const 剪贴板内容& 内容) override;
    // A request for the text itself counts as the fetch; one for the list of formats alone does
    // not.
    bool 置待取文本(const std::string& 文本, std::function<void()> 取走后) override;
    bool 归本程序() override;

private:
    bool nativeEventFilter(const QByteArray& 事件类型, void* 消息, qintptr* 结果) override;

    std::uint32_t 剪贴板原子_ = 0, 格式表原子_ = 0, 时间戳原子_ = 0;
    std::function<void()> 取走后_;
};

} // namespace k3
