// Clipboard content through Qt, and the word that a text put for a paste was fetched.
#include "platform/x11/x11_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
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

QClipboard* 剪贴板() {
    return QGuiApplication::clipboard();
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
    const QMimeData* 数据 = 剪贴板()->mimeData(QClipboard::Clipboard);
    if (数据 == nullptr || !数据->hasText()) {
        return std::nullopt;
    }
    return 数据->text().toStdString();
}

void 类_X11剪贴板::置文本(const std::string& 文本) {
    取走后_ = nullptr;
    剪贴板()->setText(QString::fromStdString(文本), QClipboard::Clipboard);
}

std::optional<剪贴板内容> 类_X11剪贴板::取全部() {
    剪贴板内容 内容;
    const QMimeData* 数据 = 剪贴板()->mimeData(QClipboard::Clipboard);
    if (数据 == nullptr) {
        return 内容;
    }
    for (const QString& 格式 : 数据->formats()) {
        const QByteArray 字节 = 数据->data(格式);
        // A format the owner lists but cannot give has nothing to put back.
        if (!字节.isEmpty()) {
            内容.格式.emplace_back(格式.toStdString(), 字节.toStdString());
        }
    }
    return 内容;
}

bool 类_X11剪贴板::置全部(const 剪贴板内容& 内容) {
    取走后_ = nullptr;
    if (内容.格式.empty()) {
        剪贴板()->clear(QClipboard::Clipboard);
        return true;
    }
    auto* 数据 = new QMimeData;
    for (const auto& [格式, 字节] : 内容.格式) {
        数据->setData(QString::fromStdString(格式), QByteArray::fromStdString(字节));
    }
    剪贴板()->setMimeData(数据, QClipboard::Clipboard); // the clipboard owns it from here
    return true;
}

bool 类_X11剪贴板::置待取文本(const std::string& 文本, std::function<void()> 取走后) {
    剪贴板()->setText(QString::fromStdString(文本), QClipboard::Clipboard);
    取走后_ = std::move(取走后);
    return true;
}

bool 类_X11剪贴板::归本程序() {
    return 剪贴板()->ownsClipboard();
}

// Sees each selection request before Qt answers it, and lets Qt answer it. The word goes out
// from a later turn of the event loop, once the answer is on its way, so that replacing the
// text then cannot take it from under the request.
bool 类_X11剪贴板::nativeEventFilter(const QByteArray& 事件类型, void* 消息, qintptr*) {
    if (事件类型 != "xcb_generic_event_t" || 剪贴板原子_ == 0 || !取走后_) {
        return false;
    }
    const auto* 事件 = static_cast<const xcb_generic_event_t*>(消息);
    if ((事件->response_type & 0x7F) != XCB_SELECTION_REQUEST) {
        return false;
    }
    const auto* 请求 = static_cast<const xcb_selection_request_event_t*>(消息);
    if (请求->selection == 剪贴板原子_ && 请求->target != 格式表原子_ &&
        请求->target != 时间戳原子_) {
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [取走后 = std::exchange(取走后_, nullptr)] { 取走后(); });
    }
    return false;
}

} // namespace k3
