#pragma once
// Behaviour every display backend must share, run against the simulated displays on Linux and
// against GDI under Wine. A checked-only change never applies, and a rate the output does not
// offer is refused.
#include "plateforme/ecrans.h"

#include <gtest/gtest.h>

#include <string>

class ContratEcrans : public ::testing::Test {
  protected:
    virtual ServiceEcrans& ecrans() = 0;

    // The first output attached to the desktop.
    std::string premiereSortie() {
        for (std::uint32_t i = 0; i < 16; ++i) {
            const auto p = ecrans().peripherique(i);
            if (!p) break;
            if (p->drapeaux & 1) return p->nom;
        }
        return {};
    }
};

#define CONTRAT_ECRANS(Fixture)                                                                  \
    TEST_F(Fixture, LeModeActuelEstParmiLesModes) {                                              \
        const auto sortie = premiereSortie();                                                    \
        ASSERT_FALSE(sortie.empty());                                                            \
        const auto actuel = ecrans().modeActuel(sortie);                                         \
        ASSERT_TRUE(actuel.has_value());                                                         \
        bool trouve = false;                                                                     \
        for (std::uint32_t i = 0; i < 4000 && !trouve; ++i) {                                    \
            const auto m = ecrans().mode(sortie, i);                                             \
            if (!m) break;                                                                       \
            trouve = *m == *actuel;                                                              \
        }                                                                                        \
        EXPECT_TRUE(trouve);                                                                     \
    }                                                                                            \
    TEST_F(Fixture, UnEssaiNeChangeRien) {                                                       \
        const auto sortie = premiereSortie();                                                    \
        const auto actuel = ecrans().modeActuel(sortie);                                         \
        ASSERT_TRUE(actuel.has_value());                                                         \
        EXPECT_EQ(ecrans().changerFrequence(sortie, actuel->frequence, PorteeMode::essai),       \
                  codeMode::reussi);                                                             \
        EXPECT_EQ(ecrans().modeActuel(sortie), actuel);                                          \
    }                                                                                            \
    TEST_F(Fixture, UneFrequenceNonProposeeEstRefusee) {                                         \
        const auto sortie = premiereSortie();                                                    \
        const auto actuel = ecrans().modeActuel(sortie);                                         \
        ASSERT_TRUE(actuel.has_value());                                                         \
        EXPECT_NE(ecrans().changerFrequence(sortie, 7, PorteeMode::essai), codeMode::reussi);    \
        EXPECT_NE(ecrans().changerFrequence(sortie, 7, PorteeMode::session), codeMode::reussi);  \
        EXPECT_EQ(ecrans().modeActuel(sortie), actuel);                                          \
    }                                                                                            \
    TEST_F(Fixture, UneSortieInconnueNAPasDeMode) {                                              \
        const std::string inconnue = R"(\\.\DISPLAY97)";                                         \
        EXPECT_FALSE(ecrans().modeActuel(inconnue).has_value());                                 \
        EXPECT_FALSE(ecrans().mode(inconnue, 0).has_value());                                    \
        EXPECT_NE(ecrans().changerFrequence(inconnue, 60, PorteeMode::essai), codeMode::reussi); \
    }
