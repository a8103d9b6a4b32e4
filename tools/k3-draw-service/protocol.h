// The service's side of the enciphered call: session keys, opening request bodies, sealing data.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace k3 {

// A request envelope after both layers are opened and the URL escape is undone.
struct 请求信封 {
    int rand = 0;
    std::string funname;
    std::string appid;
    std::vector<std::string> param;
};

// Checks an opened envelope text against the protocol: four members, rand a decimal number
// 0-9999 without leading zeros, funname and appid texts, param an array of texts.
bool 读请求信封(const std::string& 文本, 请求信封& 信封);

// Session keys handed out and not yet used. A call body names no key, so each waiting key is
// tried until one opens the body; a used key is gone, and unused ones expire.
class 类_密钥簿 {
public:
    explicit 类_密钥簿(std::uint64_t 种子);
    std::string 发放(std::chrono::steady_clock::time_point 时刻);
    // Opens a call body (the hex after "DATA="): false when no waiting key opens it.
    bool 打开(const std::string& 正文十六进制, const std::string& 传输密钥,
              std::chrono::steady_clock::time_point 时刻, 请求信封& 信封);

private:
    struct 密钥 {
        std::string 文本;
        std::chrono::steady_clock::time_point 发放时刻;
    };
    void 清理(std::chrono::steady_clock::time_point 时刻);
    std::deque<密钥> 等待_;
    std::mt19937_64 随机_;
};

// `data` of a key reply: hex(RC4(transport key, key)).
std::string 封装密钥(const std::string& 传输密钥, const std::string& 会话密钥);

// `data` that the client opens with its reply key: hex(RC4(transport, hex(RC4(reply key, text)))).
std::string 封装数据(const std::string& 传输密钥, std::int64_t 应答因子, int rand,
                     const std::string& 文本);

} // namespace k3
