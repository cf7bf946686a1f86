#pragma once
// What the shell and file backends refuse, run against the simulated PC on Linux and against
// the real services under Wine: a stand-in more lenient than the system hides real faults.
#include "plateforme/fichiers.h"
#include "plateforme/shell.h"

#include <gtest/gtest.h>

#include <string>

class ContratServices : public ::testing::Test {
  protected:
    // The backends under test; `dossierEssai` is a folder of the backend's own, empty, where
    // the file dialog, if shown, would pick "choisi.exe".
    virtual ServiceShell& shell() = 0;
    virtual ServiceFichiers& fichiers() = 0;
    virtual std::string dossierEssai() = 0;

    static std::string avecNul(const std::string& texte) { return texte + '\0' + "x"; }
};

#define CONTRAT_SERVICES(Fixture)                                                            \
    TEST_F(Fixture, DialogueDeFichierRefuseUnTexteAvecNul) {                                 \
        const std::vector<FiltreFichier> jeux{{"Jeux (*.exe)", "*.exe"}};                    \
        const struct {                                                                       \
            std::string titre;                                                               \
            std::vector<FiltreFichier> filtres;                                              \
        } cas[] = {                                                                          \
            {avecNul("Choisis"), jeux},                                                      \
            {"Choisis", {{avecNul("Jeux"), "*.exe"}}},                                       \
            {"Choisis", {{"Jeux", avecNul("*.exe")}}},                                       \
            {"Choisis", {{"Tout", "*.*"}, {"Jeux", avecNul("*.exe")}}},                      \
        };                                                                                   \
        for (const auto& c : cas) EXPECT_EQ(shell().choisirFichier(c.titre, c.filtres), ""); \
    }                                                                                        \
    TEST_F(Fixture, FichiersRefusentUnCheminAvecNul) {                                       \
        const std::string present = dossierEssai() + "\\present.txt";                        \
        ASSERT_FALSE(fichiers().ecrireNouveau(present, "ici"));                              \
        const std::string nul = avecNul(present);                                            \
        const auto refus = caractereNul().texte;                                             \
        EXPECT_EQ(fichiers().lire(nul).erreur().texte, refus);                               \
        EXPECT_EQ(fichiers().ecrireAtomique(nul, "x")->texte, refus);                        \
        EXPECT_EQ(fichiers().ecrireNouveau(nul, "x")->texte, refus);                         \
        EXPECT_EQ(fichiers().renommer(present, nul)->texte, refus);                          \
        EXPECT_EQ(fichiers().supprimer(nul)->texte, refus);                                  \
        EXPECT_FALSE(fichiers().existe(nul));                                                \
        EXPECT_FALSE(fichiers().decrire(nul));                                               \
        EXPECT_FALSE(fichiers().lister(avecNul(dossierEssai())));                            \
        EXPECT_EQ(shell().versCorbeille(nul).erreur().texte, refus);                         \
        EXPECT_EQ(fichiers().lire(present).valeur(), "ici");                                 \
        EXPECT_EQ(fichiers().creerEcrit(nul).erreur().texte, refus);                         \
        EXPECT_EQ(fichiers().cheminFinal(nul).erreur().texte, refus);                        \
        EXPECT_EQ(fichiers().cheminFinal(present).valeur(), present);                        \
        EXPECT_FALSE(fichiers().cheminFinal(dossierEssai() + "\\absent.txt"));               \
    }                                                                                        \
    /* The updater's new file: its only writer's, never over anything already there. */      \
    TEST_F(Fixture, FichierEcritEnMorceauxEtExclusif) {                                      \
        const std::string nouveau = dossierEssai() + "\\Vellumtide.exe.new";                 \
        {                                                                                    \
            auto ecrit = fichiers().creerEcrit(nouveau);                                     \
            ASSERT_TRUE(ecrit);                                                              \
            EXPECT_FALSE(fichiers().creerEcrit(nouveau)) << "un seul écrivain";              \
            ASSERT_FALSE((*ecrit)->ecrire("MZ"));                                            \
            ASSERT_FALSE((*ecrit)->ecrire(std::string(70000, 'x')));                         \
            ASSERT_FALSE((*ecrit)->terminer());                                              \
        }                                                                                    \
        EXPECT_EQ(fichiers().lire(nouveau).valeur(), "MZ" + std::string(70000, 'x'));        \
        EXPECT_FALSE(fichiers().creerEcrit(nouveau));                                        \
        EXPECT_EQ(fichiers().lire(nouveau).valeur().size(), 70002U);                         \
        EXPECT_FALSE(fichiers().creerEcrit(dossierEssai() + "\\absent\\x.new"));             \
    }
