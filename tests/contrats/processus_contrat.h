#pragma once
// What every process backend refuses or ends, run against the simulated PC on Linux and
// against the system under Wine.
#include "plateforme/processus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

class ContratProcessus : public ::testing::Test {
  protected:
    // The backend under test; a program that answers at once, and one that never ends when
    // given `argumentsBloque`, or started with `ligneBloque`.
    virtual ServiceProcessus& processus() = 0;
    virtual std::string programmeQuiRepond() = 0;
    virtual std::string programmeQuiBloque() = 0;
    virtual std::vector<std::string> argumentsBloque() = 0;
    virtual std::string ligneBloque() = 0;

    static constexpr std::chrono::milliseconds limite = std::chrono::seconds(2);
};

#define CONTRAT_PROCESSUS(Fixture)                                                               \
    TEST_F(Fixture, TexteAvecNulRefuseAvantLeDemarrage) {                                        \
        const std::string nul("a\0b", 3);                                                        \
        const auto refus = caractereNul().texte;                                                 \
        auto& p = processus();                                                                   \
        EXPECT_EQ(p.lancer(programmeQuiRepond(), {"x", nul}, limite).erreur->texte, refus);      \
        EXPECT_EQ(                                                                               \
            p.lancerAvecVariables(programmeQuiRepond(), {}, {{"V", nul}}, limite).erreur->texte, \
            refus);                                                                              \
        EXPECT_EQ(                                                                               \
            p.lancerAvecVariables(programmeQuiRepond(), {}, {{nul, "v"}}, limite).erreur->texte, \
            refus);                                                                              \
        EXPECT_EQ(                                                                               \
            p.demarrerBrut(programmeQuiRepond(), "x " + nul, Jeton::programme).erreur().texte,   \
            refus);                                                                              \
        EXPECT_FALSE(p.lancer(programmeQuiRepond(), {"x"}, limite).erreur);                      \
    }                                                                                            \
    TEST_F(Fixture, ProgrammeAbsentRefuse) {                                                     \
        EXPECT_TRUE(processus().lancer("vellumtide-absent", {}, limite).erreur);                 \
        EXPECT_FALSE(processus().demarrerBrut("vellumtide-absent", "x", Jeton::programme));      \
    }                                                                                            \
    TEST_F(Fixture, EnfantBloqueArreteASonDelai) {                                               \
        const auto sortie = processus().lancer(programmeQuiBloque(), argumentsBloque(), limite); \
        ASSERT_TRUE(sortie.erreur);                                                              \
        EXPECT_EQ(sortie.erreur->texte, delaiEcoule().texte);                                    \
        auto demarre =                                                                           \
            processus().demarrerBrut(programmeQuiBloque(), ligneBloque(), Jeton::programme);     \
        ASSERT_TRUE(demarre.ok());                                                               \
        EXPECT_EQ((*demarre)->attendre(limite)->texte, delaiEcoule().texte);                     \
    }
