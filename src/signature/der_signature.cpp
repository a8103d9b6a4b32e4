// Strict reading of a DER-encoded ECDSA signature; every length is checked against what is left.
#include "signature/der_signature.h"

#include <algorithm>

namespace k3 {
namespace {

class 读头 {
public:
    explicit 读头(std::string_view 字节) : 字节_(字节) {}

    bool 完() const { return 位_ == 字节_.size(); }

    // One tag and a short-form length whose contents fit in what is left; the contents follow.
    std::optional<std::string_view> 取(std::uint8_t 标签) {
        if (字节_.size() - 位_ < 2 || static_cast<std::uint8_t>(字节_[位_]) != 标签) {
            return std::nullopt;
        }
        const auto 长 = static_cast<std::uint8_t>(字节_[位_ + 1]);
        // A P-256 signature never needs the long form, so DER allows only the short one.
        if (长 >= 0x80 || 长 > 字节_.size() - 位_ - 2) {
            return std::nullopt;
        }
        const auto 内容 = 字节_.substr(位_ + 2, 长);
        位_ += 2 + 长;
        return 内容;
    }

private:
    std::string_view 字节_;
    std::size_t 位_ = 0;
};

// A minimal, positive, non-zero INTEGER of at most 32 value bytes, right-aligned into `出`.
bool 读整数(读头& 读, std::uint8_t* 出) {
    const auto 内容 = 读.取(0x02);
    if (!内容 || 内容->empty()) {
        return false;
    }
    std::string_view 值 = *内容;
    const auto 首 = static_cast<std::uint8_t>(值[0]);
    if (首 >= 0x80) {
        return false; // negative
    }
    if (首 == 0x00) {
        // A leading zero only where the next byte would otherwise read as a sign.
        if (值.size() == 1 || static_cast<std::uint8_t>(值[1]) < 0x80) {
            return false;
        }
        值.remove_prefix(1);
    }
    if (值.size() > 32) {
        return false;
    }
    std::copy(值.begin(), 值.end(), 出 + (32 - 值.size()));
    return true; // a first byte of 0x01..0x7f, or a stripped zero, rules out the value zero
}

} // namespace

std::optional<原始签名> 读DER签名(std::string_view 字节) {
    if (字节.size() > DER签名最大长度) {
        return std::nullopt;
    }
    读头 外(字节);
    const auto 序列 = 外.取(0x30);
    if (!序列 || !外.完()) {
        return std::nullopt;
    }
    原始签名 签名{};
    读头 内(*序列);
    if (!读整数(内, 签名.data()) || !读整数(内, 签名.data() + 32) || !内.完()) {
        return std::nullopt;
    }
    return 签名;
}

} // namespace k3
