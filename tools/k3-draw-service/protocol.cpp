// Session keys, envelope checks and data sealing of the bundled service.
#include "protocol.h"

#include "service/cipher.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace k3 {

namespace {

// Hands out session keys and uses them to open requests. A body is upper-case hex of RC4 under a
// session key; inside is hex again, of RC4 under the transport key, around a URL-escaped JSON
// envelope. The waiting keys are tried in turn, and the one that opens a request is removed, so it
// serves only once. These methods take no lock themselves, so calls from several threads must be
// serialized by the caller.
constexpr std::size_t 最多等待密钥 = 256;
constexpr auto 密钥有效期 = std::chrono::seconds(120);

bool 是大写十六进制(const std::string& 文本) {
    // Empty text passes, which is why 打开 tests for it separately.
    return 文本.size() % 2 == 0 && std::all_of(文本.begin(), 文本.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

bool 是可打印ASCII(const std::string& 文本) {
    return std::all_of(文本.begin(), 文本.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

} // namespace

bool 读请求信封(const std::string& 文本, 请求信封& 信封) {
    // With exceptions turned off, malformed JSON gives a discarded value, which fails the object
    // test below.
    const auto j = nlohmann::json::parse(文本, nullptr, false);
    if (!j.is_object() || j.size() != 4) {
        return false;
    }
    const auto rand = j.find("rand");
    const auto funname = j.find("funname");
    const auto appid = j.find("appid");
    const auto param = j.find("param");
    if (rand == j.end() || funname == j.end() || appid == j.end() || param == j.end() ||
        !rand->is_string() || !funname->is_string() || !appid->is_string() || !param->is_array()) {
        return false;
    }
    const auto& r = rand->get_ref<const std::string&>();
    const bool 数字 = !r.empty() && r.size() <= 4 &&
                      std::all_of(r.begin(), r.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!数字 || (r.size() > 1 && r[0] == '0')) {
        return false;
    }
    // At most four digits get here, so stoi cannot throw; "0" was accepted, "07" was not.
    信封.rand = std::stoi(r);
    信封.funname = funname->get<std::string>();
    信封.appid = appid->get<std::string>();
    信封.param.clear();
    // A failure in this loop leaves `信封` partly filled, so it counts only when true is returned.
    for (const auto& p : *param) {
        if (!p.is_string()) {
            return false;
        }
        信封.param.push_back(p.get<std::string>());
    }
    return true;
}

类_密钥簿::类_密钥簿(std::uint64_t 种子) : 随机_(种子) {}

void 类_密钥簿::清理(std::chrono::steady_clock::time_point 时刻) {
    // Keys are added in order of issue, so the oldest is in front and the loop can stop at the
    // first one worth keeping. A key exactly 120 seconds old stays.
    while (!等待_.empty() &&
           (等待_.size() > 最多等待密钥 || 时刻 - 等待_.front().发放时刻 > 密钥有效期)) {
        等待_.pop_front();
    }
}

std::string 类_密钥簿::发放(std::chrono::steady_clock::time_point 时刻) {
    static constexpr char 字符[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string 文本;
    for (int i = 0; i < 16; ++i) {
        文本.push_back(字符[随机_() % 36]);
    }
    等待_.push_back({文本, 时刻});
    // Cleaning follows the insertion: a 257th key pushes out the oldest, never the new one.
    清理(时刻);
    return 文本;
}

bool 类_密钥簿::打开(const std::string& 正文十六进制, const std::string& 传输密钥,
                     std::chrono::steady_clock::time_point 时刻, 请求信封& 信封) {
    清理(时刻);
    if (正文十六进制.empty() || !是大写十六进制(正文十六进制)) {
        return false;
    }
    const std::string 密文 = 十六进制到字节集(正文十六进制);
    // Newest first: a client asks for its key just before the call.
    for (auto it = 等待_.rbegin(); it != 等待_.rend(); ++it) {
        // A wrong key shows in the first bytes already, so a long body costs one pass, not one
        // per waiting key.
        if (!是大写十六进制(RC4(it->文本, std::string_view(密文).substr(0, 32)))) {
            continue;
        }
        // The short test can pass by chance, so the whole body is decrypted and tested again.
        const std::string 内层十六进制 = RC4(it->文本, 密文);
        if (!是大写十六进制(内层十六进制)) {
            continue;
        }
        const std::string 转义 = RC4(传输密钥, 十六进制到字节集(内层十六进制));
        std::string 信封文本;
        if (!是可打印ASCII(转义) || !URL还原(转义, 信封文本) || !读请求信封(信封文本, 信封)) {
            continue;
        }
        // A reverse iterator's base lies one element further on, so `it` is advanced first to
        // erase the key that matched.
        等待_.erase(std::next(it).base());
        return true;
    }
    return false;
}

std::string 封装密钥(const std::string& 传输密钥, const std::string& 会话密钥) {
    return 字节集到十六进制(RC4(传输密钥, 会话密钥));
}

std::string 封装数据(const std::string& 传输密钥, std::int64_t 应答因子, int rand,
                     const std::string& 文本) {
    return 两层加密(应答密钥(rand, 应答因子), 传输密钥, 文本);
}

} // namespace k3
