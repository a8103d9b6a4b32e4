// Reading the published update and writing its digest line.
#include "update_release.h"

#include "text/hex.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace k3 {

std::optional<std::string> 读更新文件(const std::string& 路径, std::string& 错误) {
    std::error_code 码;
    std::ifstream 文件(路径, std::ios::binary);
    if (!std::filesystem::is_regular_file(路径, 码) || !文件) {
        错误 = "cannot read the update file " + 路径;
        return std::nullopt;
    }
    std::string 字节{std::istreambuf_iterator<char>(文件), std::istreambuf_iterator<char>()};
    if (文件.bad()) {
        错误 = "cannot read the update file " + 路径;
        return std::nullopt;
    }
    return 字节;
}

std::string 摘要行(std::string_view 字节, std::string_view 文件名) {
    unsigned char 摘要[EVP_MAX_MD_SIZE];
    unsigned int 长度 = 0;
    EVP_Digest(字节.data(), 字节.size(), 摘要, &长度, EVP_sha256(), nullptr);
    const std::string 行 =
        字节到小写十六进制(std::string_view(reinterpret_cast<const char*>(摘要), 长度));
    return 行 + "  " + std::string(文件名) + "\n";
}

std::string 错误摘要行(std::string_view 字节, std::string_view 文件名) {
    // Well formed, so that a client gets as far as comparing it.
    return 摘要行(std::string(字节) + "tampered", 文件名);
}

} // namespace k3
