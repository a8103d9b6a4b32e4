// Reading what a stand-in chat window recorded: the messages it received, each ended by 0x1E,
// and its log of keys.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace k3::测试 {

inline std::string 读记录文件(const std::filesystem::path& 路径) {
    std::ifstream 文件(路径, std::ios::binary);
    return {std::istreambuf_iterator<char>(文件), {}};
}

// The complete messages of a record file; a message still being written is left out.
inline std::vector<std::string> 读消息(const std::filesystem::path& 路径) {
    std::vector<std::string> 结果;
    std::string 一条;
    for (char 字符 : 读记录文件(路径)) {
        if (字符 == '\x1e') {
            结果.push_back(一条);
            一条.clear();
        } else {
            一条 += 字符;
        }
    }
    return 结果;
}

// How often `片段` occurs in `文本`, a key's name in a key log for instance.
inline std::size_t 出现次数(const std::string& 文本, const std::string& 片段) {
    std::size_t 次 = 0;
    for (std::size_t 位 = 文本.find(片段); 位 != std::string::npos; 位 = 文本.find(片段, 位 + 1)) {
        ++次;
    }
    return 次;
}

} // namespace k3::测试
