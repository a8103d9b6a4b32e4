// The desktop clipboard as plain text.
#pragma once

#include <optional>
#include <string>

namespace k3 {

class 类_剪贴板 {
public:
    类_剪贴板() = default;
    类_剪贴板(const 类_剪贴板&) = delete;
    类_剪贴板& operator=(const 类_剪贴板&) = delete;
    virtual ~类_剪贴板() = default;

    // The clipboard's plain text (UTF-8); nothing when it holds no text.
    virtual std::optional<std::string> 取文本() = 0;

    // Replaces the clipboard's whole content with a plain text.
    virtual void 置文本(const std::string& 文本) = 0;

    // Puts a text that the caller will wait for with 等待取走. Where the clipboard keeps its own
    // copy of the data, only a text offered on request shows when it was fetched; elsewhere this
    // is 置文本.
    virtual void 置待取文本(const std::string& 文本) { 置文本(文本); }

    // Waits at most `最长毫秒` until another program has fetched the text last put, so that
    // replacing it cannot pull it away in the middle of a paste. True when it was fetched; after
    // 置文本 on a clipboard that keeps its own copy of the data, true at once.
    virtual bool 等待取走(int 最长毫秒) = 0;
};

} // namespace k3
