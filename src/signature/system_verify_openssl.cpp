// ECDSA checks through OpenSSL 3: the key from its point, the signature back in DER.
#include "signature/system_verify.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

namespace k3 {
namespace {

struct 释放 {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
    void operator()(ECDSA_SIG* p) const { ECDSA_SIG_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
};
template <class T> using 持有 = std::unique_ptr<T, 释放>;

持有<EVP_PKEY> 载入公钥(const 签名公钥& 公钥) {
    持有<EVP_PKEY_CTX> 上下文(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    if (!上下文 || EVP_PKEY_fromdata_init(上下文.get()) != 1) {
        return nullptr;
    }
    char 曲线[] = "prime256v1";
    auto 点 = 公钥.点;
    const OSSL_PARAM 参数[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, 曲线, 0),
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, 点.data(), 点.size()),
        OSSL_PARAM_construct_end()};
    EVP_PKEY* 钥 = nullptr;
    // Importing checks that the point lies on the curve.
    if (EVP_PKEY_fromdata(上下文.get(), &钥, EVP_PKEY_PUBLIC_KEY, const_cast<OSSL_PARAM*>(参数)) !=
        1) {
        return nullptr;
    }
    return 持有<EVP_PKEY>(钥);
}

// OpenSSL takes the signature in DER; it was read strictly, so encoding it again is exact.
std::basic_string<unsigned char> 编DER(const 原始签名& 签名) {
    持有<BIGNUM> r(BN_bin2bn(签名.data(), 32, nullptr));
    持有<BIGNUM> s(BN_bin2bn(签名.data() + 32, 32, nullptr));
    持有<ECDSA_SIG> 值(ECDSA_SIG_new());
    if (!r || !s || !值 || ECDSA_SIG_set0(值.get(), r.get(), s.get()) != 1) {
        return {};
    }
    r.release();
    s.release();
    const int 长 = i2d_ECDSA_SIG(值.get(), nullptr);
    if (长 <= 0) {
        return {};
    }
    std::basic_string<unsigned char> 出(static_cast<std::size_t>(长), 0);
    unsigned char* 写 = 出.data();
    i2d_ECDSA_SIG(值.get(), &写);
    return 出;
}

} // namespace

bool 系统验签(const 签名公钥& 公钥, const std::array<std::uint8_t, 32>& 摘要,
              const 原始签名& 签名) {
    const auto 钥 = 载入公钥(公钥);
    const auto DER = 编DER(签名);
    if (!钥 || DER.empty()) {
        return false;
    }
    持有<EVP_PKEY_CTX> 上下文(EVP_PKEY_CTX_new_from_pkey(nullptr, 钥.get(), nullptr));
    return 上下文 && EVP_PKEY_verify_init(上下文.get()) == 1 &&
           EVP_PKEY_CTX_set_signature_md(上下文.get(), EVP_sha256()) == 1 &&
           EVP_PKEY_verify(上下文.get(), DER.data(), DER.size(), 摘要.data(), 摘要.size()) == 1;
}

} // namespace k3
