// Clipboard text through Qt, and the count of data requests the selection owner served.
#include "platform/x11/x11_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace k3 {
namespace {

std::uint32_t 原子(xcb_connection_t* 连接, const char* 名) {
    xcb_intern_atom_reply_t* 回复 = xcb_intern_atom_reply(
        连接, xcb_intern_atom(连接, 0, static_cast<std::uint16_t>(std::strlen(名)), 名), nullptr);
    const std::uint32_t 值 = 回复 ? 回复->atom : 0;
    std::free(回复);
    return 值;
}

} // namespace

类_X11剪贴板::类_X11剪贴板() {
    // Atoms are the same for every connection to the display; a short one of our own suffices.
    xcb_connection_t* 连接 = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(连接)) {
        剪贴板原子_ = 原子(连接, "CLIPBOARD");
        格式表原子_ = 原子(连接, "TARGETS");
        时间戳原子_ = 原子(连接, "TIMESTAMP");
    }
    xcb_disconnect(连接);
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

类_X11剪贴板::~类_X11剪贴板() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

std::optional<std::string> 类_X11剪贴板::取文本() {
    const QMimeData* 数据 = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (数据 == nullptr || !数据->hasText()) {
        return std::nullopt;
    }
    return 数据->text().toStdString();
}

void 类_X11剪贴板::置文本(const std::string& 文本) {
    取走次数_ = 0;
    QGuiApplication::clipboard()->setText(QString::fromStdString(文本), QClipboard::Clipboard);
}

bool 类_X11剪贴板::等待取走(int 最长毫秒) {
    if (取走次数_ > 0) {
        return true;
    }
    QEventLoop 循环;
    QTimer 计时;
    计时.setSingleShot(true);
    QObject::connect(&计时, &QTimer::timeout, &循环, &QEventLoop::quit);
    计时.start(最长毫秒);
    等待中_ = &循环;
    循环.exec(QEventLoop::ExcludeUserInputEvents);
    等待中_ = nullptr;
    return 取走次数_ > 0;
}

// Sees each selection request before Qt answers it, and lets Qt answer it; the answer goes out
// in the same pass of the event loop, so the count rises only once the request is served.
bool 类_X11剪贴板::nativeEventFilter(const QByteArray& 事件类型, void* 消息, qintptr*) {
    if (事件类型 != "xcb_generic_event_t" || 剪贴板原子_ == 0) {
        return false;
    }
    const auto* 事件 = static_cast<const xcb_generic_event_t*>(消息);
    if ((事件->response_type & 0x7F) != XCB_SELECTION_REQUEST) {
        return false;
    }
    const auto* 请求 = static_cast<const xcb_selection_request_event_t*>(消息);
    if (请求->selection == 剪贴板原子_ && 请求->target != 格式表原子_ &&
        请求->target != 时间戳原子_) {
        ++取走次数_;
        if (等待中_ != nullptr) {
            等待中_->quit();
        }
    }
    return false;
}

} // namespace k3
