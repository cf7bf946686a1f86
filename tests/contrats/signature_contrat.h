#pragma once
// ECDSA P-256 verification as every backend must give it: libcrypto on Linux, BCrypt under
// Wine. One table, run by the unit tests of both builds.
#include "core/sha256.h"
#include "lifecycle/signatures_essai.h"
#include "plateforme/signature.h"

#include <gtest/gtest.h>

#include <string_view>

namespace contratSignature {
template <std::size_t N>
std::array<std::uint8_t, N> depuisHexa(std::string_view hexa) {
    std::array<std::uint8_t, N> octets{};
    for (std::size_t i = 0; i < N; ++i) {
        octets[i] =
            static_cast<std::uint8_t>(std::stoi(std::string(hexa.substr(2 * i, 2)), nullptr, 16));
    }
    return octets;
}

struct cas {
    const char* nom;
    ClePubliqueP256 cle;
    std::string message;
    SignatureP256 signature;
    bool valable;
};

inline std::vector<cas> tous() {
    const auto essai = depuisHexa<64>(signaturesEssai::publiqueEssai);
    const auto autre = depuisHexa<64>(signaturesEssai::publiqueAutre);
    const auto bonne = depuisHexa<64>(signaturesEssai::signatureContrat);
    auto basculee = bonne;
    basculee[40] ^= 1;
    auto horsCourbe = essai;
    horsCourbe[63] ^= 1;
    SignatureP256 nulle{};
    auto sNulle = bonne;
    std::fill(sNulle.begin() + 32, sNulle.end(), 0);
    SignatureP256 pleine;
    pleine.fill(0xFF);
    return {
        {"Bonne", essai, "contrat", bonne, true},
        {"AutreMessage", essai, "contrat!", bonne, false},
        {"AutreCle", autre, "contrat", bonne, false},
        {"SignatureBasculee", essai, "contrat", basculee, false},
        {"CleHorsCourbe", horsCourbe, "contrat", bonne, false},
        {"CleNulle", ClePubliqueP256{}, "contrat", bonne, false},
        {"SignatureNulle", essai, "contrat", nulle, false},
        {"SNul", essai, "contrat", sNulle, false},
        {"AuDelaDeLOrdre", essai, "contrat", pleine, false},
    };
}
}  // namespace contratSignature

#define CONTRAT_SIGNATURE(Suite)                                                              \
    TEST(Suite, UneSeuleSignatureValable) {                                                   \
        for (const auto& c : contratSignature::tous()) {                                      \
            EXPECT_EQ(signatureP256Valable(c.cle, sha256(c.message), c.signature), c.valable) \
                << c.nom;                                                                     \
        }                                                                                     \
    }
