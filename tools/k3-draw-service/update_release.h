// The update the service publishes for tests and demos: a file's bytes, their SHA-256 line and the
// publisher's signature, and the ways a hostile server would replace them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k3 {

// Where the update is served; its digest is at the same path followed by ".sha256", its signature
// followed by ".sig".
inline constexpr const char* 更新文件路径 = "/update/k3-new";

// The whole file, or nothing with a message naming `什么` when it cannot be read.
std::optional<std::string> 读更新文件(const std::string& 路径, std::string& 错误,
                                      std::string_view 什么 = "update file");

// The line sha256sum writes for these bytes under the given file name: 64 lower-case hex digits,
// two spaces, the name, a line feed.
std::string 摘要行(std::string_view 字节, std::string_view 文件名);

// A line of the same form whose digest belongs to other bytes, for the wrong-digest fault.
std::string 错误摘要行(std::string_view 字节, std::string_view 文件名);

// The update as the altered-update fault serves it: the same bytes with some appended.
std::string 改动的更新(std::string_view 字节);

// A valid DER signature over the bytes by a P-256 key made for this run of the service, as anyone
// can make who answers in the publisher's place; empty if the system's cryptography fails.
std::string 外来签名(std::string_view 字节);

} // namespace k3
