// SHA-256 digests, through OpenSSL or, on Windows, CNG.
#pragma once

#include <string>
#include <string_view>

namespace k3 {

// SHA-256 of the bytes as 64 lower-case hex digits; an empty text when the system could not
// compute it, which never equals a digest.
std::string 取SHA256(std::string_view 字节);

} // namespace k3
