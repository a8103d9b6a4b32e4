// Strict UTF-8: which bytes make a character, and what a text's characters are.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

// A byte that continues a character rather than starting one.
inline bool 是UTF8后续字节(char 字节) {
    return (static_cast<unsigned char>(字节) & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence that starts `文本`, or 0 when it starts none (an empty text,
// a stray byte, a cut-off sequence, an overlong form, a surrogate, a value past U+10FFFF).
std::size_t UTF8序列长度(std::string_view 文本);

// The character of a sequence that UTF8序列长度 found valid.
char32_t UTF8码点(std::string_view 序列);

// The text with each byte that starts no valid sequence replaced by `替代`.
std::string 规整UTF8(std::string_view 文本, std::string_view 替代);

// The last `个数` characters (all of the text when it is shorter).
std::string_view 末尾字符(std::string_view 文本, int 个数);

} // namespace k3
