// Release signatures: the strict DER reader, the key reader, and the check through the system's
// library (OpenSSL here, CNG under Wine) on signatures that `openssl dgst -sha256 -sign` made.
#include "signature/der_signature.h"
#include "signature/public_key.h"
#include "signature/signature.h"
#include "signature/update_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace k3;

namespace {

std::string 字节(std::string_view 十六进制) {
    std::string 出;
    for (std::size_t i = 0; i + 1 < 十六进制.size(); i += 2) {
        出 += static_cast<char>(std::stoi(std::string(十六进制.substr(i, 2)), nullptr, 16));
    }
    return 出;
}

// A throw-away key (its private half is gone) and two of its signatures over one message: one
// whose integers need no sign byte, one whose both do.
const std::string 公钥SPKI =
    字节("3059301306072a8648ce3d020106082a8648ce3d030107034200048610da1c0572eee4d5d13601b12e6aa4"
         "d47a1e6153a1d9f66510df72100f5802f1ccf642f22cb15ea21bb87cc76fe9348336bf7b13deab0d20d7"
         "36a10bd4585f");
const std::string 消息 = "K3 release signature vector";
const std::string 短签名 =
    字节("304402200d79fd607109825b0b9f1f6342801d4a4c3d4e920b2e987b105969713cc155fc0220441e4cdf"
         "eaeb45b08cd2a8dbaec0528f009299920bca3e27c5fe12d4c6412336");
const std::string 长签名 =
    字节("3046022100eb6e8e46f1e469a1745f29df27a194e8e4b0f5d175f049c206ac4855b9a76b56022100ee60"
         "c248af7f6a23bfdf62f86949150d0b96e29c63c919a54f75437f7805057a");

签名公钥 向量公钥() {
    return 读公钥(公钥SPKI).value();
}

} // namespace

TEST(DER签名, ReadsRAndSRightAlignedWhateverTheirEncodedLength) {
    const auto 短 = 读DER签名(短签名);
    ASSERT_TRUE(短);
    EXPECT_EQ(std::string(短->begin(), 短->end()), 短签名.substr(4, 32) + 短签名.substr(38, 32));
    const auto 长 = 读DER签名(长签名);
    ASSERT_TRUE(长);
    EXPECT_EQ(std::string(长->begin(), 长->end()), 长签名.substr(5, 32) + 长签名.substr(40, 32));
    // Small integers are legal DER and stand right-aligned.
    const auto 小 = 读DER签名(字节("3006020101020102"));
    ASSERT_TRUE(小);
    原始签名 预期{};
    预期[31] = 1;
    预期[63] = 2;
    EXPECT_EQ(*小, 预期);
}

TEST(DER签名, RefusesEverythingButStrictDER) {
    const std::string 外 = 短签名;
    for (std::size_t 长 = 0; 长 < 外.size(); ++长) {
        EXPECT_FALSE(读DER签名(外.substr(0, 长))) << "cut to " << 长 << " bytes";
    }
    const std::string r33 = "022101" + std::string(64, 'a'); // 33 value bytes, none of them padding
    const struct {
        const char* 名;
        std::string 字节;
    } 例表[] = {
        {"a byte after the sequence", 外 + std::string(1, '\0')},
        {"set instead of sequence", std::string("\x31") + 外.substr(1)},
        {"long-form length", 字节("308144") + 外.substr(2)},
        {"sequence length beyond the input", 字节("3045") + 外.substr(2)},
        {"sequence length short of its contents", 字节("3043") + 外.substr(2, 0x43)},
        {"integer length beyond the sequence", 字节("30060201010203") + 字节("02")},
        {"r negative", 字节("3006020181020102")},
        {"r zero", 字节("3006020100020102")},
        {"s zero", 字节("3006020101020100")},
        {"r empty", 字节("30050200020102")},
        {"r with a needless zero", 字节("300702020001020102")},
        {"r of 33 value bytes", 字节(std::string("3026") + r33 + "020102")},
        {"r of 32 bytes after a zero too many",
         字节(std::string("3027") + "02220000" + std::string(64, 'a') + "020102")},
        {"s missing", 字节("3003020101")},
        {"a third integer", 字节("3009020101020102020103")},
        {"s as octet string", 字节("3006020101040102")},
        {"longer than any P-256 signature", 长签名 + 字节("00")},
        {"not DER at all", "-----BEGIN SIGNATURE-----"},
    };
    for (const auto& e : 例表) {
        EXPECT_FALSE(读DER签名(e.字节)) << e.名;
    }
}

TEST(签名公钥, ReadsOnlyAnUncompressedP256Key) {
    const auto 公钥 = 读公钥(公钥SPKI);
    ASSERT_TRUE(公钥);
    EXPECT_EQ(std::string(公钥->点.begin(), 公钥->点.end()), 公钥SPKI.substr(26));
    std::string 压缩 = 公钥SPKI;
    压缩[26] = '\x02';
    std::string 别的曲线 = 公钥SPKI;
    别的曲线[22] = '\x08'; // another named curve
    for (const auto& 坏 : {std::string(), 公钥SPKI.substr(1), 公钥SPKI + "x", 压缩, 别的曲线}) {
        EXPECT_FALSE(读公钥(坏));
    }
}

TEST(签名验证, AcceptsTheSignedBytesOnlyUnderTheSigningKey) {
    const 签名公钥 公钥 = 向量公钥();
    const std::vector<签名公钥> 只有它{公钥};
    EXPECT_TRUE(签名有效(消息, *读DER签名(短签名), 只有它));
    EXPECT_TRUE(签名有效(消息, *读DER签名(长签名), 只有它));

    std::string 改一位 = 消息;
    改一位[0] ^= 1;
    EXPECT_FALSE(签名有效(改一位, *读DER签名(短签名), 只有它));
    EXPECT_FALSE(签名有效(消息 + " ", *读DER签名(短签名), 只有它));
    EXPECT_FALSE(签名有效("", *读DER签名(短签名), 只有它));

    原始签名 改签名 = *读DER签名(短签名);
    改签名[63] ^= 1;
    EXPECT_FALSE(签名有效(消息, 改签名, 只有它));
    // r and s swapped is a well-formed signature of nothing.
    原始签名 对调{};
    std::copy(改签名.begin() + 32, 改签名.end(), 对调.begin());
    std::copy(改签名.begin(), 改签名.begin() + 32, 对调.begin() + 32);
    EXPECT_FALSE(签名有效(消息, 对调, 只有它));

    // Another key, alone or ahead of the right one; a point off the curve; no key at all.
    ASSERT_FALSE(内置更新公钥().empty());
    const 签名公钥 别的 = 内置更新公钥()[0];
    EXPECT_FALSE(签名有效(消息, *读DER签名(短签名), std::vector<签名公钥>{别的}));
    EXPECT_TRUE(签名有效(消息, *读DER签名(短签名), std::vector<签名公钥>{别的, 公钥}));
    签名公钥 曲线外 = 公钥;
    曲线外.点[64] ^= 1;
    EXPECT_FALSE(签名有效(消息, *读DER签名(短签名), std::vector<签名公钥>{曲线外}));
    EXPECT_FALSE(签名有效(消息, *读DER签名(短签名), {}));
}
