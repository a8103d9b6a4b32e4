// The update the service publishes for tests and demos: a build's bytes, the release manifest that
// describes it and the publisher's signature over that, and the ways a hostile server would
// replace them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k3 {

// Where the update is served; its release manifest is at the same path followed by ".manifest",
// the signature over the manifest followed by ".sig".
inline constexpr const char* 更新文件路径 = "/update/k3-new";

// The whole file, or nothing with a message naming `什么` when it cannot be read.
std::optional<std::string> 读更新文件(const std::string& 路径, std::string& 错误,
                                      std::string_view 什么 = "update file");

// The update as the altered-update fault serves it: as many bytes, the last one changed.
std::string 改动的更新(std::string_view 字节);

// A valid DER signature over the bytes by a P-256 key made for this run of the service, as anyone
// can make who answers in the publisher's place; empty if the system's cryptography fails.
std::string 外来签名(std::string_view 字节);

// A DER signature over the bytes by the private key in `私钥PEM` (PEM text, as `openssl genpkey`
// writes it); empty when the key cannot be read or the system has no such signing here.
std::string 私钥签名(std::string_view 私钥PEM, std::string_view 字节);

} // namespace k3
