// The X11 CLIPBOARD selection as plain text, owned through Qt, with a watch on who fetched it.
#pragma once

#include "platform/clipboard.h"

#include <QAbstractNativeEventFilter>

class QEventLoop;

namespace k3 {

// Needs a QGuiApplication on the xcb platform. On X11 the clipboard holds no data of its own:
// the program that put the text serves it to the pasting window on request, so the program's
// events must run until the request came (see 等待取走).
class 类_X11剪贴板 final : public 类_剪贴板, private QAbstractNativeEventFilter {
public:
    类_X11剪贴板();
    ~类_X11剪贴板() override;

    std::optional<std::string> 取文本() override;
    void 置文本(const std::string& 文本) override;
    // Runs the program's non-input events until another client asked for the text itself (a
    // request for the list of formats alone does not count) or the time is up.
    bool 等待取走(int 最长毫秒) override;

private:
    bool nativeEventFilter(const QByteArray& 事件类型, void* 消息, qintptr* 结果) override;

    std::uint32_t 剪贴板原子_ = 0, 格式表原子_ = 0, 时间戳原子_ = 0;
    int 取走次数_ = 0;
    QEventLoop* 等待中_ = nullptr;
};

} // namespace k3
