// Fuzzes how the bundled service opens a request: the URL escape and the envelope check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "protocol.h"
#include "service/cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    const std::string 原文(reinterpret_cast<const char*>(数据), 长度);
    std::string 还原;
    k3::请求信封 信封;
    if (k3::URL还原(原文, 还原)) {
        (void)k3::读请求信封(还原, 信封);
    }
    (void)k3::读请求信封(原文, 信封);
    static k3::类_密钥簿 密钥簿(1);
    const auto 时刻 = std::chrono::steady_clock::now();
    密钥簿.发放(时刻);
    (void)密钥簿.打开(k3::字节集到十六进制(原文), "0123abcdefgh456", 时刻, 信封);
    return 0;
}
