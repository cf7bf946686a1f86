#pragma once
// What every task store refuses and keeps, through schtasks: the simulated PC on Linux, Wine's
// own tool under Wine.
#include "core/utf.h"
#include "core/win32.h"
#include "plateforme/fichiers.h"
#include "tools/definition_tache.h"

#include <gtest/gtest.h>

#include <string>

class ContratTaches : public ::testing::Test {
  protected:
    virtual ServiceFichiers& fichiers() = 0;
    // A folder for definitions, and the store's folder.
    virtual std::string dossierDefinitions() = 0;
    virtual std::string dossierTaches() = 0;

    std::string definition(const std::string& octets,
                           const std::string& nom = "contrat-tache.xml") {
        const auto chemin = dossierDefinitions() + "\\" + nom;
        (void)fichiers().supprimer(chemin);
        EXPECT_FALSE(fichiers().ecrireNouveau(chemin, octets));
        return chemin;
    }
    static Statut creer(const std::string& nom, const std::string& xml) {
        return lancer("schtasks", {"/Create", "/TN", nom, "/XML", xml, "/F"}).erreur;
    }
    static Statut supprimer(const std::string& nom) {
        return lancer("schtasks", {"/Delete", "/TN", nom, "/F"}).erreur;
    }
};

#define CONTRAT_TACHES(Fixture)                                                                    \
    TEST_F(Fixture, DefinitionOuTacheAbsenteRefusee) {                                             \
        const auto bonne = definitionTache("C:\\Jeux\\a.exe", "joueur");                           \
        const auto marque = "\xEF\xBB\xBF" + bonne.substr(bonne.find("<Task"));                    \
        EXPECT_TRUE(creer("ContratRefus", definition(marque))) << "UTF-8 avec sa marque";          \
        EXPECT_FALSE(fichiers().existe(dossierTaches() + "\\ContratRefus"));                       \
        EXPECT_TRUE(creer("ContratRefus", dossierDefinitions() + "\\absente.xml"));                \
        EXPECT_TRUE(supprimer("ContratAbsente"));                                                  \
    }                                                                                              \
    TEST_F(Fixture, TacheGardeeRemplaceeEtSupprimee) {                                             \
        const auto tache = dossierTaches() + "\\ContratTache";                                     \
        for (const auto* exe : {"C:\\Jeux & Co\\a<b.exe", "C:\\Jeux\\é.exe"}) {                    \
            ASSERT_FALSE(                                                                          \
                creer("ContratTache", definition(enOctetsUtf16(definitionTache(exe, "joueur"))))); \
            const auto octets = fichiers().lire(tache);                                            \
            ASSERT_TRUE(octets) << exe;                                                            \
            const auto lue = lireTache(*octets);                                                   \
            ASSERT_TRUE(lue) << exe;                                                               \
            EXPECT_EQ(lue->commande, exe);                                                         \
            EXPECT_TRUE(tacheConforme(*lue, exe)) << exe;                                          \
        }                                                                                          \
        EXPECT_FALSE(supprimer("ContratTache"));                                                   \
        EXPECT_FALSE(fichiers().existe(tache));                                                    \
        EXPECT_TRUE(supprimer("ContratTache"));                                                    \
    }
