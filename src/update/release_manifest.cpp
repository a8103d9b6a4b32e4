// Writing and strictly reading the release manifest.
#include "update/release_manifest.h"

#include <charconv>
#include <utility>

#include "text/utf8.h"
#include "update/version.h"

namespace k3 {

namespace {

constexpr std::string_view 首行 = "k3-release 1";

bool 是程序名(std::string_view 名) {
    if (名.empty() || 名.size() > 255 || 规整UTF8(名, "\x01") != 名) {
        return false;
    }
    for (const char c : 名) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> 读摘要(std::string_view 文本) {
    if (文本.size() != 64) {
        return std::nullopt;
    }
    std::string 摘要;
    for (const char c : 文本) {
        if (c >= '0' && c <= '9') {
            摘要 += c;
        } else if (c >= 'a' && c <= 'f') {
            摘要 += c;
        } else if (c >= 'A' && c <= 'F') {
            摘要 += static_cast<char>(c - 'A' + 'a');
        } else {
            return std::nullopt;
        }
    }
    return 摘要;
}

std::optional<std::uint64_t> 读大小(std::string_view 文本) {
    if (文本.empty() || 文本.size() > 20 || 文本.front() == '0') {
        return std::nullopt;
    }
    std::uint64_t 值 = 0;
    const auto [止, 错] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
    if (错 != std::errc() || 止 != 文本.data() + 文本.size() || 值 > 程序大小上限) {
        return std::nullopt;
    }
    return 值;
}

} // namespace

std::string 写发布清单(const 发布清单& 清单) {
    return std::string(首行) + "\nprogram=" + 清单.程序 + "\nversion=" + 清单.版本 +
           "\nsize=" + std::to_string(清单.大小) + "\nsha256=" + 清单.SHA256 + "\n";
}

std::optional<发布清单> 读发布清单(std::string_view 文本) {
    if (文本.size() > 发布清单上限) {
        return std::nullopt;
    }
    发布清单 清单;
    bool 有首行 = false, 有程序 = false, 有版本 = false, 有大小 = false, 有摘要 = false;
    while (!文本.empty()) {
        const auto 换行 = 文本.find('\n');
        if (换行 == std::string_view::npos) {
            return std::nullopt; // every line ends, the last one too
        }
        std::string_view 行 = 文本.substr(0, 换行);
        文本.remove_prefix(换行 + 1);
        if (行.ends_with('\r')) {
            行.remove_suffix(1);
        }
        if (!有首行) {
            if (行 != 首行) {
                return std::nullopt;
            }
            有首行 = true;
            continue;
        }
        const auto 等号 = 行.find('=');
        if (等号 == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view 键 = 行.substr(0, 等号);
        const std::string_view 值 = 行.substr(等号 + 1);
        const auto 一次 = [](bool& 有) { return !std::exchange(有, true); };
        if (键 == "program" && 一次(有程序) && 是程序名(值)) {
            清单.程序 = std::string(值);
        } else if (键 == "version" && 一次(有版本) && 是版本文本(值)) {
            清单.版本 = std::string(值);
        } else if (键 == "size" && 一次(有大小)) {
            const auto 大小 = 读大小(值);
            if (!大小) {
                return std::nullopt;
            }
            清单.大小 = *大小;
        } else if (键 == "sha256" && 一次(有摘要)) {
            auto 摘要 = 读摘要(值);
            if (!摘要) {
                return std::nullopt;
            }
            清单.SHA256 = std::move(*摘要);
        } else {
            return std::nullopt;
        }
    }
    if (!(有首行 && 有程序 && 有版本 && 有大小 && 有摘要)) {
        return std::nullopt;
    }
    return 清单;
}

} // namespace k3
