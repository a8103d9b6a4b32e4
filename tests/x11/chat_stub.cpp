// A stand-in for a messenger's chat window on X11, for the broadcast tests:
//   chat_stub_x11 window CLASS TITLE OUTPUT enter|ctrl-enter [wm-name]
//                                     a chat window; with wm-name its title is only in WM_NAME,
//                                     as Latin-1

//   chat_stub_x11 own-clipboard TEXT                           owns CLIPBOARD with TEXT
//   chat_stub_x11 print-clipboard                              prints CLIPBOARD's UTF-8 text
// The window prints its id once mapped. It pastes on Ctrl+V, sends its input on its send key
// (the other one of Enter and Ctrl+Enter inserts a line feed), selects all on Ctrl+A and
// erases on Backspace. Each message sent is appended to OUTPUT followed by "\x1e"; each key
// press is appended to OUTPUT.keys as one line.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <thread>

namespace {

// Waits up to `毫秒` for an event of the type on the window; false when none came.
bool 等事件(Display* 显示, Window 窗口, int 类型, XEvent& 事件, int 毫秒) {
    const auto 截止 = std::chrono::steady_clock::now() + std::chrono::milliseconds(毫秒);
    while (std::chrono::steady_clock::now() < 截止) {
        if (XCheckTypedWindowEvent(显示, 窗口, 类型, &事件)) {
            return true;
        }
        pollfd 描述{ConnectionNumber(显示), POLLIN, 0};
        poll(&描述, 1, 10);
    }
    return false;
}

// The CLIPBOARD's text as UTF-8; false when nobody serves it.
bool 取剪贴板(Display* 显示, Window 窗口, Time 时间, std::string& 文本) {
    const Atom 剪贴板 = XInternAtom(显示, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(显示, "UTF8_STRING", False);
    const Atom 属性 = XInternAtom(显示, "K3_PASTE", False);
    XConvertSelection(显示, 剪贴板, utf8, 属性, 窗口, 时间);
    XEvent 事件;
    if (!等事件(显示, 窗口, SelectionNotify, 事件, 3000) || 事件.xselection.property == None) {
        return false;
    }
    Atom 类型;
    int 格式;
    unsigned long 项数, 余下;
    unsigned char* 数据 = nullptr;
    XGetWindowProperty(显示, 窗口, 属性, 0, 1 << 20, True, AnyPropertyType, &类型, &格式, &项数,
                       &余下, &数据);
    文本.assign(reinterpret_cast<char*>(数据), 项数);
    XFree(数据);
    return true;
}

void 追加(const std::string& 路径, const std::string& 文本) {
    std::ofstream(路径, std::ios::app | std::ios::binary) << 文本;
}

// UTF-8 to Latin-1, for the characters Latin-1 has.
std::string 转拉丁1(const std::string& 文本) {
    std::string 结果;
    for (std::size_t i = 0; i < 文本.size(); ++i) {
        const auto 字节 = static_cast<unsigned char>(文本[i]);
        if ((字节 & 0xE0) == 0xC0 && i + 1 < 文本.size()) {
            结果 += static_cast<char>(((字节 & 0x1F) << 6) | (文本[++i] & 0x3F));
        } else {
            结果 += static_cast<char>(字节);
        }
    }
    return 结果;
}

int 聊天窗口(const char* 类名, const char* 标题, const std::string& 输出, bool 回车发送,
             bool 旧式标题) {
    Display* 显示 = XOpenDisplay(nullptr);
    if (显示 == nullptr) {
        return 2;
    }
    const Window 窗口 = XCreateSimpleWindow(显示, DefaultRootWindow(显示), 10, 10, 240, 120, 1, 0,
                                            WhitePixel(显示, DefaultScreen(显示)));
    XClassHint 类{const_cast<char*>("k3stub"), const_cast<char*>(类名)};
    XSetClassHint(显示, 窗口, &类);
    if (旧式标题) {
        XStoreName(显示, 窗口, 转拉丁1(标题).c_str());
    } else {
        XChangeProperty(显示, 窗口, XInternAtom(显示, "_NET_WM_NAME", False),
                        XInternAtom(显示, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(标题),
                        static_cast<int>(std::strlen(标题)));
    }
    Atom 删除 = XInternAtom(显示, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(显示, 窗口, &删除, 1);
    XSelectInput(显示, 窗口, KeyPressMask | StructureNotifyMask);
    XMapWindow(显示, 窗口);
    XEvent 事件;
    while (true) {
        XNextEvent(显示, &事件);
        if (事件.type == MapNotify) {
            break;
        }
    }
    std::printf("%lu\n", 窗口);
    std::fflush(stdout);

    std::string 输入;
    bool 全选 = false;
    const auto 发送 = [&] {
        std::string 消息 = 输入;
        while (!消息.empty() && 消息.back() == '\n') { // messengers drop trailing line feeds
            消息.pop_back();
        }
        if (!消息.empty()) {
            追加(输出, 消息 + "\x1e");
        }
        输入.clear();
    };
    while (true) {
        XNextEvent(显示, &事件);
        if (事件.type == ClientMessage && static_cast<Atom>(事件.xclient.data.l[0]) == 删除) {
            return 0;
        }
        if (事件.type != KeyPress) {
            continue;
        }
        const KeySym 键 = XLookupKeysym(&事件.xkey, 0);
        const bool 控制 = (事件.xkey.state & ControlMask) != 0;
        const char* 名 = XKeysymToString(键);
        追加(输出 + ".keys", std::string(控制 ? "Ctrl+" : "") + (名 ? 名 : "?") + "\n");
        if (控制 && 键 == XK_v) {
            std::string 文本;
            if (取剪贴板(显示, 窗口, 事件.xkey.time, 文本)) {
                输入 += 文本;
            }
        } else if (键 == XK_Return) {
            if (控制 != 回车发送) {
                发送();
            } else {
                输入 += '\n';
            }
        } else if (控制 && 键 == XK_a) {
            全选 = true;
            continue;
        } else if (键 == XK_BackSpace) {
            if (全选) {
                输入.clear();
            } else if (!输入.empty()) {
                输入.pop_back();
            }
        } else if (!控制 && 名 != nullptr && std::strlen(名) == 1) {
            输入 += 名;
        }
        全选 = false;
    }
}

int 占有剪贴板(const char* 文本) {
    Display* 显示 = XOpenDisplay(nullptr);
    if (显示 == nullptr) {
        return 2;
    }
    const Window 窗口 = XCreateSimpleWindow(显示, DefaultRootWindow(显示), 0, 0, 1, 1, 0, 0, 0);
    const Atom 剪贴板 = XInternAtom(显示, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(显示, "UTF8_STRING", False);
    const Atom 格式表 = XInternAtom(显示, "TARGETS", False);
    XSetSelectionOwner(显示, 剪贴板, 窗口, CurrentTime);
    XSync(显示, False);
    std::printf("%lu\n", 窗口);
    std::fflush(stdout);
    XEvent 事件;
    while (true) {
        XNextEvent(显示, &事件);
        if (事件.type == SelectionClear) {
            continue; // stays until it is stopped, like a program that lost the selection
        }
        if (事件.type != SelectionRequest) {
            continue;
        }
        const XSelectionRequestEvent& 请求 = 事件.xselectionrequest;
        XEvent 答复{};
        答复.xselection.type = SelectionNotify;
        答复.xselection.requestor = 请求.requestor;
        答复.xselection.selection = 请求.selection;
        答复.xselection.target = 请求.target;
        答复.xselection.time = 请求.time;
        答复.xselection.property = 请求.property;
        if (请求.target == 格式表) {
            Atom 格式[] = {格式表, utf8};
            XChangeProperty(显示, 请求.requestor, 请求.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(格式), 2);
        } else if (请求.target == utf8) {
            XChangeProperty(显示, 请求.requestor, 请求.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(文本),
                            static_cast<int>(std::strlen(文本)));
        } else {
            答复.xselection.property = None;
        }
        XSendEvent(显示, 请求.requestor, False, 0, &答复);
        XFlush(显示);
    }
}

int 打印剪贴板() {
    Display* 显示 = XOpenDisplay(nullptr);
    if (显示 == nullptr) {
        return 2;
    }
    const Window 窗口 = XCreateSimpleWindow(显示, DefaultRootWindow(显示), 0, 0, 1, 1, 0, 0, 0);
    std::string 文本;
    const bool 有文本 = 取剪贴板(显示, 窗口, CurrentTime, 文本);
    XCloseDisplay(显示);
    if (!有文本) {
        return 1;
    }
    std::fwrite(文本.data(), 1, 文本.size(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string 模式 = argc > 1 ? argv[1] : "";
    if (模式 == "window" && (argc == 6 || argc == 7)) {
        return 聊天窗口(argv[2], argv[3], argv[4], std::string(argv[5]) == "enter",
                        argc == 7 && std::string(argv[6]) == "wm-name");
    }
    if (模式 == "own-clipboard" && argc == 3) {
        return 占有剪贴板(argv[2]);
    }
    if (模式 == "print-clipboard") {
        return 打印剪贴板();
    }
    std::fprintf(stderr,
                 "usage: chat_stub_x11 window CLASS TITLE OUTPUT enter|ctrl-enter [wm-name]\n"
                 "       chat_stub_x11 own-clipboard TEXT\n"
                 "       chat_stub_x11 print-clipboard\n");
    return 2;
}
