// X11 top-level windows: EWMH client list, titles, WM_CLASS, existence and activation.
#include "platform/x11/x11_windows.h"

#include "platform/window_title.h"
#include "platform/x11_property_text.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace k3 {
namespace {

template <typename T> using 回复指针 = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> 回复指针<T> 接管(T* 回复) {
    return 回复指针<T>(回复, &std::free);
}

// Enough of a title for 254 GBK bytes however its characters are encoded in UTF-8.
constexpr std::uint32_t 标题读取长度 = 256; // in 32-bit units

xcb_get_property_cookie_t 请求属性(xcb_connection_t* 连接, xcb_window_t 窗口, xcb_atom_t 属性,
                                   xcb_atom_t 类型, std::uint32_t 长度) {
    return xcb_get_property(连接, 0, 窗口, 属性, 类型, 0, 长度);
}

// The property's bytes; nothing when the window is gone or has no such property, or (when a
// type is wanted) has it in another type, which the server then sends without its bytes.
std::optional<std::string> 取属性字节(xcb_connection_t* 连接, xcb_get_property_cookie_t 请求,
                                      xcb_atom_t* 实际类型 = nullptr, bool* 窗口在 = nullptr,
                                      xcb_atom_t 要的类型 = XCB_GET_PROPERTY_TYPE_ANY) {
    xcb_generic_error_t* 错误 = nullptr;
    auto 回复 = 接管(xcb_get_property_reply(连接, 请求, &错误));
    if (窗口在 != nullptr) {
        *窗口在 = 回复 != nullptr;
    }
    std::free(错误);
    if (!回复 || 回复->type == XCB_ATOM_NONE ||
        (要的类型 != XCB_GET_PROPERTY_TYPE_ANY && 回复->type != 要的类型)) {
        return std::nullopt;
    }
    if (实际类型 != nullptr) {
        *实际类型 = 回复->type;
    }
    const auto* 数据 = static_cast<const char*>(xcb_get_property_value(回复.get()));
    return std::string(数据, static_cast<std::size_t>(xcb_get_property_value_length(回复.get())));
}

std::optional<xcb_window_t> 取窗口属性(xcb_connection_t* 连接, xcb_get_property_cookie_t 请求) {
    auto 回复 = 接管(xcb_get_property_reply(连接, 请求, nullptr));
    if (!回复 || 回复->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(回复.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(回复.get()));
}

xcb_atom_t 原子(xcb_connection_t* 连接, const char* 名) {
    auto 回复 = 接管(xcb_intern_atom_reply(
        连接, xcb_intern_atom(连接, 0, static_cast<std::uint16_t>(std::strlen(名)), 名), nullptr));
    return 回复 ? 回复->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

} // namespace

类_X11桌面窗口::类_X11桌面窗口(const char* 显示名) {
    int 屏幕号 = 0;
    xcb_connection_t* 连接 = xcb_connect(显示名, &屏幕号);
    if (xcb_connection_has_error(连接)) {
        xcb_disconnect(连接);
        return;
    }
    xcb_screen_iterator_t 屏 = xcb_setup_roots_iterator(xcb_get_setup(连接));
    for (int i = 0; i < 屏幕号 && 屏.rem > 0; ++i) {
        xcb_screen_next(&屏);
    }
    连接_ = 连接;
    根_ = 屏.data->root;
    原子_.客户列表 = 原子(连接_, "_NET_CLIENT_LIST");
    原子_.窗口名 = 原子(连接_, "_NET_WM_NAME");
    原子_.UTF8串 = 原子(连接_, "UTF8_STRING");
    原子_.活动窗口 = 原子(连接_, "_NET_ACTIVE_WINDOW");
    原子_.管理器检查 = 原子(连接_, "_NET_SUPPORTING_WM_CHECK");
}

类_X11桌面窗口::~类_X11桌面窗口() {
    if (连接_ != nullptr) {
        xcb_disconnect(连接_);
    }
}

// Errors of requests whose replies nobody waits for arrive as events; they mean only that a
// window went away, so they are dropped.
void 类_X11桌面窗口::丢弃事件() {
    while (xcb_generic_event_t* 事件 = xcb_poll_for_event(连接_)) {
        std::free(事件);
    }
}

// A window manager that has left may leave its root properties behind; it is alive only while
// its check window exists and names itself.
bool 类_X11桌面窗口::有窗口管理器() {
    const auto 检查窗口 =
        取窗口属性(连接_, 请求属性(连接_, 根_, 原子_.管理器检查, XCB_ATOM_WINDOW, 1));
    if (!检查窗口) {
        return false;
    }
    const auto 自指 =
        取窗口属性(连接_, 请求属性(连接_, *检查窗口, 原子_.管理器检查, XCB_ATOM_WINDOW, 1));
    return 自指 && *自指 == *检查窗口;
}

std::vector<xcb_window_t> 类_X11桌面窗口::顶层句柄() {
    std::vector<xcb_window_t> 句柄;
    if (有窗口管理器()) {
        auto 回复 = 接管(xcb_get_property_reply(
            连接_, 请求属性(连接_, 根_, 原子_.客户列表, XCB_ATOM_WINDOW, 65536), nullptr));
        if (回复 && 回复->type == XCB_ATOM_WINDOW) {
            const auto* 值 = static_cast<const xcb_window_t*>(xcb_get_property_value(回复.get()));
            句柄.assign(值, 值 + xcb_get_property_value_length(回复.get()) / 4);
            return 句柄;
        }
    }
    auto 树 = 接管(xcb_query_tree_reply(连接_, xcb_query_tree(连接_, 根_), nullptr));
    if (树) {
        const xcb_window_t* 子 = xcb_query_tree_children(树.get());
        句柄.assign(子, 子 + xcb_query_tree_children_length(树.get()));
    }
    return 句柄;
}

std::vector<顶层窗口> 类_X11桌面窗口::枚举顶层窗口() {
    std::vector<顶层窗口> 结果;
    if (连接_ == nullptr) {
        return 结果;
    }
    const std::vector<xcb_window_t> 句柄 = 顶层句柄();
    // Every request goes out before the first reply is read, so the listing costs one round
    // trip rather than two per window.
    struct 请求 {
        xcb_get_property_cookie_t 类, 名;
    };
    std::vector<请求> 请求表;
    请求表.reserve(句柄.size());
    for (xcb_window_t 窗口 : 句柄) {
        请求表.push_back({请求属性(连接_, 窗口, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 64),
                          请求属性(连接_, 窗口, 原子_.窗口名, 原子_.UTF8串, 标题读取长度)});
    }
    std::vector<std::size_t> 缺标题;
    for (std::size_t i = 0; i < 句柄.size(); ++i) {
        bool 窗口在 = false;
        const auto 类 = 取属性字节(连接_, 请求表[i].类, nullptr, &窗口在);
        const auto 名 = 取属性字节(连接_, 请求表[i].名, nullptr, nullptr, 原子_.UTF8串);
        if (!窗口在 || 句柄[i] == 0) {
            continue;
        }
        结果.push_back(
            {句柄[i], 名 ? X11标题文本(*名, true) : std::string(), WM_CLASS类名(类.value_or(""))});
        if (!名) {
            缺标题.push_back(结果.size() - 1);
        }
    }
    // Windows without _NET_WM_NAME fall back to WM_NAME, also in one round trip.
    std::vector<xcb_get_property_cookie_t> 旧标题请求;
    for (std::size_t 位置 : 缺标题) {
        旧标题请求.push_back(请求属性(连接_, 结果[位置].句柄, XCB_ATOM_WM_NAME,
                                      XCB_GET_PROPERTY_TYPE_ANY, 标题读取长度));
    }
    for (std::size_t i = 0; i < 缺标题.size(); ++i) {
        xcb_atom_t 类型 = XCB_ATOM_NONE;
        if (const auto 名 = 取属性字节(连接_, 旧标题请求[i], &类型)) {
            结果[缺标题[i]].标题 = X11标题文本(*名, 类型 == 原子_.UTF8串);
        }
    }
    丢弃事件();
    return 结果;
}

std::string 类_X11桌面窗口::取标题(窗口标识 句柄) {
    if (连接_ == nullptr || 句柄 == 0) {
        return {};
    }
    const auto 新 = 请求属性(连接_, 句柄, 原子_.窗口名, 原子_.UTF8串, 标题读取长度);
    const auto 旧 =
        请求属性(连接_, 句柄, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 标题读取长度);
    const auto 新名 = 取属性字节(连接_, 新, nullptr, nullptr, 原子_.UTF8串);
    xcb_atom_t 类型 = XCB_ATOM_NONE;
    const auto 旧名 = 取属性字节(连接_, 旧, &类型);
    丢弃事件();
    if (新名) {
        return X11标题文本(*新名, true);
    }
    if (旧名) {
        return X11标题文本(*旧名, 类型 == 原子_.UTF8串);
    }
    return {};
}

bool 类_X11桌面窗口::是窗口(窗口标识 句柄) {
    if (连接_ == nullptr || 句柄 == 0) {
        return false;
    }
    xcb_generic_error_t* 错误 = nullptr;
    auto 回复 =
        接管(xcb_get_window_attributes_reply(连接_, xcb_get_window_attributes(连接_, 句柄), &错误));
    std::free(错误);
    return 回复 != nullptr;
}

void 类_X11桌面窗口::置顶(窗口标识 句柄) {
    if (连接_ == nullptr || 句柄 == 0) {
        return;
    }
    const std::uint32_t 在上 = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(连接_, 句柄, XCB_CONFIG_WINDOW_STACK_MODE, &在上);
    xcb_flush(连接_);
    丢弃事件();
}

void 类_X11桌面窗口::置前台(窗口标识 句柄) {
    if (连接_ == nullptr || 句柄 == 0) {
        return;
    }
    if (有窗口管理器()) {
        xcb_client_message_event_t 消息{};
        消息.response_type = XCB_CLIENT_MESSAGE;
        消息.format = 32;
        消息.window = 句柄;
        消息.type = 原子_.活动窗口;
        消息.data.data32[0] = 2; // from a pager: the user asked for it
        消息.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(连接_, 0, 根_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&消息));
    } else {
        const std::uint32_t 在上 = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(连接_, 句柄, XCB_CONFIG_WINDOW_STACK_MODE, &在上);
        xcb_set_input_focus(连接_, XCB_INPUT_FOCUS_PARENT, 句柄, XCB_CURRENT_TIME);
    }
    xcb_flush(连接_);
    丢弃事件();
}

bool 类_X11桌面窗口::是前台窗口(窗口标识 句柄) {
    if (连接_ == nullptr || 句柄 == 0) {
        return false;
    }
    auto 焦点 = 接管(xcb_get_input_focus_reply(连接_, xcb_get_input_focus(连接_), nullptr));
    if (!焦点) {
        return false;
    }
    xcb_window_t 窗口 = 焦点->focus;
    // Focus may rest on a child of the top-level window; walk up to the root.
    while (窗口 != XCB_NONE && 窗口 != XCB_INPUT_FOCUS_POINTER_ROOT && 窗口 != 根_) {
        if (窗口 == 句柄) {
            return true;
        }
        auto 树 = 接管(xcb_query_tree_reply(连接_, xcb_query_tree(连接_, 窗口), nullptr));
        if (!树) {
            return false;
        }
        窗口 = 树->parent;
    }
    return false;
}

void 类_X11桌面窗口::显示窗口(窗口标识 句柄, bool 显示) {
    if (连接_ == nullptr || 句柄 == 0) {
        return;
    }
    if (显示) {
        xcb_map_window(连接_, 句柄);
    } else {
        xcb_unmap_window(连接_, 句柄);
    }
    xcb_flush(连接_);
    丢弃事件();
}

} // namespace k3
