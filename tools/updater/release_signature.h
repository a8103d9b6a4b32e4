// The release's detached signature: the file beside the new build, read and checked against the
// publisher's keys the updater carries.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "signature/der_signature.h"
#include "signature/public_key.h"

namespace k3 {

// A signature file is one DER signature of at most 72 bytes; the download stops well above that,
// so that a hostile server cannot make the updater hold more.
inline constexpr std::size_t 签名文件上限 = 4096;

struct 签名文件 {
    std::optional<原始签名> 签名;
    std::string 问题; // for the user when there is no signature
};

// The signature in a ".sig" file's bytes, or why there is none: empty, too long, not DER.
签名文件 读签名文件(std::string_view 字节);

// Fetches `地址` + ".sig" and checks it over `清单`, the release manifest's bytes. Nothing when one
// of the keys signed exactly these bytes; otherwise the message for the user.
std::optional<std::string> 签名问题(HTTP平台& 网络, const std::string& 地址, std::string_view 清单,
                                    std::span<const 签名公钥> 公钥表);

} // namespace k3
