// The desktop clipboard: plain text, its whole content in every format, and a text offered to
// the pasting program with word of when it was fetched.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace k3 {

// Every format the clipboard held, by the backend's own name of the format, with its bytes.
// No format: the clipboard was empty.
struct 剪贴板内容 {
    std::vector<std::pair<std::string, std::string>> 格式;
    bool operator==(const 剪贴板内容&) const = default;
};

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

    // The whole content; nothing when the clipboard could not be read just now (another program
    // holds it open), which is worth another try a moment later.
    virtual std::optional<剪贴板内容> 取全部() = 0;
    // Puts back a content 取全部 gave; false when the clipboard could not be opened just now.
    virtual bool 置全部(const 剪贴板内容& 内容) = 0;

    // Puts a text for a paste. `取走后` runs later, on this thread from its event loop, once
    // another program has fetched the text itself, so that replacing it then cannot pull it away
    // in the middle of a paste; it does not run when something else is put first. False when the
    // clipboard could not be opened just now.
    virtual bool 置待取文本(const std::string& 文本, std::function<void()> 取走后) = 0;

    // Whether what the clipboard holds is what this program put there last: false once another
    // program has copied something.
    virtual bool 归本程序() = 0;
};

} // namespace k3
