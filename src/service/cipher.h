// The cipher pieces of the service protocol: RC4, upper-case hex and the URL escape.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace k3 {

// The published RC4 stream cipher; encrypting and decrypting are the same. An empty key leaves
// the data as it is.
std::string RC4(std::string_view 密钥, std::string_view 数据);

// Every byte as two upper-case hex digits.
std::string 字节集到十六进制(std::string_view 字节);

// Two characters at a time (a last single one on its own); either case; a character that is not
// a hex digit counts 0.
std::string 十六进制到字节集(std::string_view 十六进制);

// The protocol's two layers: the text enciphered with the inner key and written in hex, that
// hex enciphered with the outer key and written in hex again.
std::string 两层加密(std::string_view 内层密钥, std::string_view 外层密钥, std::string_view 文本);

// The key a reply is enciphered with: the decimal text of the request's random number times the
// reply factor.
std::string 应答密钥(int 随机数, std::int64_t 应答因子);

// Digits read from the right in base 16 (code 0), 10 (code 1), 8 (code 2) or 2 (code 3).
std::int64_t 进制文本到整数(std::string_view 文本, int 进制代码 = 1);

// Percent-escapes a UTF-8 text: letters, digits and - . _ ~ ! $ & ' ( ) * + , ; = : @ stay,
// every other byte becomes %XX in upper-case hex.
std::string URL转义(std::string_view 文本);

// The reverse, for the service side: %XX becomes its byte; false on a broken escape.
bool URL还原(std::string_view 文本, std::string& 结果);

} // namespace k3
