#include "plateforme/signature.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <memory>

namespace {
template <auto liberer>
struct Liberateur {
    template <typename T>
    void operator()(T* p) const {
        liberer(p);
    }
};
template <typename T, auto liberer>
using Possede = std::unique_ptr<T, Liberateur<liberer>>;

Possede<EVP_PKEY, EVP_PKEY_free> clePublique(const ClePubliqueP256& cle) {
    std::array<unsigned char, 65> point{};
    point[0] = 4;  // uncompressed
    std::copy(cle.begin(), cle.end(), point.begin() + 1);
    Possede<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> bld(OSSL_PARAM_BLD_new());
    if (!bld ||
        !OSSL_PARAM_BLD_push_utf8_string(bld.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) ||
        !OSSL_PARAM_BLD_push_octet_string(bld.get(), OSSL_PKEY_PARAM_PUB_KEY, point.data(),
                                          point.size())) {
        return nullptr;
    }
    Possede<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(bld.get()));
    Possede<EVP_PKEY_CTX, EVP_PKEY_CTX_free> ctx(
        EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* brute = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
        EVP_PKEY_fromdata(ctx.get(), &brute, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0) {
        return nullptr;
    }
    Possede<EVP_PKEY, EVP_PKEY_free> pkey(brute);
    // The import takes any bytes; a point off the curve must not verify anything.
    Possede<EVP_PKEY_CTX, EVP_PKEY_CTX_free> verif(EVP_PKEY_CTX_new(pkey.get(), nullptr));
    if (!verif || EVP_PKEY_public_check(verif.get()) != 1) return nullptr;
    return pkey;
}

// libcrypto wants the DER form of (r, s).
std::basic_string<unsigned char> signatureDer(const SignatureP256& signature) {
    Possede<ECDSA_SIG, ECDSA_SIG_free> sig(ECDSA_SIG_new());
    BIGNUM* r = BN_bin2bn(signature.data(), 32, nullptr);
    BIGNUM* s = BN_bin2bn(signature.data() + 32, 32, nullptr);
    if (!sig || !r || !s || !ECDSA_SIG_set0(sig.get(), r, s)) {
        BN_free(r);
        BN_free(s);
        return {};
    }
    unsigned char* der = nullptr;
    const int taille = i2d_ECDSA_SIG(sig.get(), &der);
    if (taille <= 0) return {};
    std::basic_string<unsigned char> copie(der, static_cast<std::size_t>(taille));
    OPENSSL_free(der);
    return copie;
}
}  // namespace

bool signatureP256Valable(const ClePubliqueP256& cle, const std::array<std::uint8_t, 32>& empreinte,
                          const SignatureP256& signature) {
    const auto pkey = clePublique(cle);
    const auto der = signatureDer(signature);
    if (!pkey || der.empty()) return false;
    Possede<EVP_PKEY_CTX, EVP_PKEY_CTX_free> ctx(EVP_PKEY_CTX_new(pkey.get(), nullptr));
    return ctx && EVP_PKEY_verify_init(ctx.get()) > 0 &&
           EVP_PKEY_verify(ctx.get(), der.data(), der.size(), empreinte.data(), empreinte.size()) ==
               1;
}
