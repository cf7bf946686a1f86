#include "plateforme/signature.h"
#include "plateforme/windows/liaison.h"
#include "plateforme/windows/plateforme_windows.h"

#include <windows.h>

#include <bcrypt.h>

#include <cstring>
#include <vector>

namespace {
struct FonctionsBcrypt {
    decltype(&::BCryptOpenAlgorithmProvider) ouvrir = nullptr;
    decltype(&::BCryptImportKeyPair) importer = nullptr;
    decltype(&::BCryptVerifySignature) verifier = nullptr;
    decltype(&::BCryptDestroyKey) detruireCle = nullptr;
    decltype(&::BCryptCloseAlgorithmProvider) fermer = nullptr;
};

const Resultat<FonctionsBcrypt>& bcrypt() {
    static const Resultat<FonctionsBcrypt> table = [] {
        Liaison bibliotheque(L"bcrypt.dll");
        FonctionsBcrypt f;
        bibliotheque.lier(f.ouvrir, "BCryptOpenAlgorithmProvider");
        bibliotheque.lier(f.importer, "BCryptImportKeyPair");
        bibliotheque.lier(f.verifier, "BCryptVerifySignature");
        bibliotheque.lier(f.detruireCle, "BCryptDestroyKey");
        bibliotheque.lier(f.fermer, "BCryptCloseAlgorithmProvider");
        return bibliotheque.fin(f);
    }();
    return table;
}

bool succes(NTSTATUS statut) { return statut >= 0; }

class AlgorithmeBcrypt {
  public:
    AlgorithmeBcrypt() {
        if (!succes(bcrypt()->ouvrir(&h_, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0))) h_ = nullptr;
    }
    ~AlgorithmeBcrypt() {
        if (h_) bcrypt()->fermer(h_, 0);
    }
    AlgorithmeBcrypt(const AlgorithmeBcrypt&) = delete;
    AlgorithmeBcrypt& operator=(const AlgorithmeBcrypt&) = delete;
    BCRYPT_ALG_HANDLE get() const { return h_; }

  private:
    BCRYPT_ALG_HANDLE h_ = nullptr;
};

class CleBcrypt {
  public:
    CleBcrypt(BCRYPT_ALG_HANDLE algorithme, const ClePubliqueP256& cle) {
        std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + cle.size());
        const BCRYPT_ECCKEY_BLOB entete{BCRYPT_ECDSA_PUBLIC_P256_MAGIC, 32};
        std::memcpy(blob.data(), &entete, sizeof entete);
        std::memcpy(blob.data() + sizeof entete, cle.data(), cle.size());
        if (!succes(bcrypt()->importer(algorithme, nullptr, BCRYPT_ECCPUBLIC_BLOB, &h_, blob.data(),
                                       static_cast<ULONG>(blob.size()), 0))) {
            h_ = nullptr;
        }
    }
    ~CleBcrypt() {
        if (h_) bcrypt()->detruireCle(h_);
    }
    CleBcrypt(const CleBcrypt&) = delete;
    CleBcrypt& operator=(const CleBcrypt&) = delete;
    BCRYPT_KEY_HANDLE get() const { return h_; }

  private:
    BCRYPT_KEY_HANDLE h_ = nullptr;
};
}  // namespace

void lierCryptographie() { static_cast<void>(bcrypt()); }

bool signatureP256Valable(const ClePubliqueP256& cle, const std::array<std::uint8_t, 32>& empreinte,
                          const SignatureP256& signature) {
    if (!bcrypt()) return false;
    const AlgorithmeBcrypt algorithme;
    if (!algorithme.get()) return false;
    const CleBcrypt importee(algorithme.get(), cle);
    if (!importee.get()) return false;
    // BCrypt takes the digest and the signature as r then s, both 32 bytes: the form kept here.
    auto digest = empreinte;
    auto sig = signature;
    return succes(bcrypt()->verifier(importee.get(), nullptr, digest.data(),
                                     static_cast<ULONG>(digest.size()), sig.data(),
                                     static_cast<ULONG>(sig.size()), 0));
}
