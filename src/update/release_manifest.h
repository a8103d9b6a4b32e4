// The release manifest: the few lines a publisher signs to say which build is which release.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace k3 {

// A manifest is a handful of short lines; the download of one stops well above that.
inline constexpr std::size_t 发布清单上限 = 4096;

// The largest build a manifest may name: far above any build, and what bounds the download.
inline constexpr std::uint64_t 程序大小上限 = 512ull * 1024ull * 1024ull;

struct 发布清单 {
    std::string 程序; // the executable's base name, as `程序名称` has it
    std::string 版本; // a version text (是版本文本)
    std::uint64_t 大小 = 0;
    std::string SHA256; // 64 lower-case hex digits

    bool operator==(const 发布清单&) const = default;
};

// The manifest's text, exactly as a publisher writes it before signing:
//   k3-release 1
//   program=NAME
//   version=VERSION
//   size=BYTES
//   sha256=HEX
// Lines end in LF (CR LF is read too).
std::string 写发布清单(const 发布清单& 清单);

// The manifest in the text, or nothing when it is not one: the first line, then each of the four
// keys exactly once in any order, nothing else; a program name of 1 to 255 bytes of valid UTF-8
// without control characters, a version text, a size from 1 to 程序大小上限 in decimal without
// leading zeros, a digest of 64 hex digits (upper case read as lower).
std::optional<发布清单> 读发布清单(std::string_view 文本);

} // namespace k3
