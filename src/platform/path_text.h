// Paths as the UTF-8 texts the platform layer takes: path::string() would give the ANSI code page
// on Windows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace k3 {

inline std::string 路径文本(const std::filesystem::path& 路径) {
    const std::u8string 文本 = 路径.u8string();
    return {文本.begin(), 文本.end()};
}

inline std::filesystem::path 文本路径(std::string_view UTF8文本) {
    return std::filesystem::path(std::u8string(UTF8文本.begin(), UTF8文本.end()));
}

} // namespace k3
