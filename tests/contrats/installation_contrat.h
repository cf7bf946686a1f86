#pragma once
// What the installation backends answer and refuse, the same on the simulated PC and under
// Wine: a stand-in more lenient than the system hides real faults.
#include "plateforme/fichiers.h"
#include "plateforme/installation.h"

#include <gtest/gtest.h>

#include <string>

class ContratInstallation : public ::testing::Test {
  protected:
    // The backends under test; `dossierEssai` is an empty folder of the backend's own.
    virtual ServiceInstallation& installation() = 0;
    virtual ServiceFichiers& fichiers() = 0;
    virtual std::string dossierEssai() = 0;

    std::string chemin(const std::string& nom) { return dossierEssai() + "\\" + nom; }
    static std::string avecNul(const std::string& texte) { return texte + '\0' + "x"; }
};

#define CONTRAT_INSTALLATION(Fixture)                                                           \
    TEST_F(Fixture, IdentiteDUnFichierEtDeLuiSeul) {                                            \
        const std::string fichier = chemin("Vellumtide installé.exe");                          \
        ASSERT_FALSE(fichiers().ecrireNouveau(fichier, "MZ"));                                  \
        ASSERT_FALSE(fichiers().ecrireNouveau(chemin("autre.exe"), "MZ"));                      \
        const auto identite = installation().identite(fichier);                                 \
        ASSERT_TRUE(identite);                                                                  \
        EXPECT_EQ(installation().identite(installation().cheminCourt(fichier)), identite);      \
        EXPECT_NE(installation().identite(chemin("autre.exe")), identite);                      \
        EXPECT_FALSE(installation().identite(chemin("absent.exe")));                            \
        EXPECT_FALSE(installation().identite(avecNul(fichier)));                                \
    }                                                                                           \
    TEST_F(Fixture, RaccourciRelu) {                                                            \
        const std::string cible = chemin("Programs & 100% é\\Vellumtide.exe");                  \
        const Raccourci voulu{cible, dossierEssai(), cible, 0, "Vellumtide"};                   \
        ASSERT_FALSE(installation().creerRaccourci(chemin("Vellumtide.lnk"), voulu));           \
        const auto lu = installation().lireRaccourci(chemin("Vellumtide.lnk"));                 \
        ASSERT_TRUE(lu) << lu.erreur().texte;                                                   \
        EXPECT_EQ(*lu, voulu);                                                                  \
        EXPECT_TRUE(installation().creerRaccourci(chemin("absent\\Vellumtide.lnk"), voulu));    \
        EXPECT_TRUE(installation().creerRaccourci(avecNul(chemin("x.lnk")), voulu));            \
        EXPECT_FALSE(installation().lireRaccourci(chemin("absent.lnk")));                       \
    }                                                                                           \
    TEST_F(Fixture, DemarragesEtDossierRefuses) {                                               \
        const std::string programme = chemin("programme.exe");                                  \
        ASSERT_FALSE(fichiers().ecrireNouveau(programme, "MZ"));                                \
        EXPECT_TRUE(installation().demarrerDetache(chemin("absent.exe"), {}, dossierEssai()));  \
        EXPECT_TRUE(installation().demarrerDetache(programme, {avecNul("a")}, dossierEssai())); \
        EXPECT_TRUE(installation().demarrerDetache(avecNul(programme), {}, dossierEssai()));    \
        EXPECT_TRUE(installation().demarrerDetache(programme, {}, avecNul(dossierEssai())));    \
        EXPECT_TRUE(installation().demarrerCache(chemin("absent.exe"), "absent.exe", {}));      \
        EXPECT_TRUE(installation().demarrerCache(programme, "programme.exe",                    \
                                                 {{"VELLUMTIDE_X", avecNul("a")}}));            \
        EXPECT_TRUE(installation().protegerDossier(chemin("absent")));                          \
        EXPECT_TRUE(installation().protegerDossier(avecNul(dossierEssai())));                   \
        EXPECT_FALSE(installation().dossierProtege(chemin("absent")));                          \
    }
