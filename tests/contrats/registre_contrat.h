#pragma once
// Behaviour every registry backend must share, run against the simulated registry
// on Linux and against the real registry under Wine.
#include "plateforme/registre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

class ContratRegistre : public ::testing::Test {
  protected:
    // The backend under test and a key path no other test uses.
    virtual ServiceRegistre& reg() = 0;
    virtual std::string base() = 0;

    static Octets nombre(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    }
};

#define CONTRAT_REGISTRE(Fixture)                                                                \
    TEST_F(Fixture, AbsenceDeCleEtAbsenceDeValeur) {                                             \
        auto cle = reg().lire(Racine::HKCU, base() + "\\Nulle\\Part", "X");                      \
        ASSERT_TRUE(cle.ok());                                                                   \
        EXPECT_FALSE(cle->existe);                                                               \
        ASSERT_FALSE(reg().ecrire(Racine::HKCU, base(), "Present", 4, nombre(1)));               \
        auto valeur = reg().lire(Racine::HKCU, base(), "Absent");                                \
        ASSERT_TRUE(valeur.ok());                                                                \
        EXPECT_FALSE(valeur->existe);                                                            \
    }                                                                                            \
    TEST_F(Fixture, EcritureCreeLesClesIntermediairesEtRelitLesOctets) {                         \
        const std::string chemin = base() + "\\A\\B\\C";                                         \
        const Octets ecrits{0x48, 0, 0x69, 0, 0, 0};                                             \
        ASSERT_FALSE(reg().ecrire(Racine::HKLM, chemin, "Texte", 1, ecrits));                    \
        auto lu = reg().lire(Racine::HKLM, chemin, "Texte");                                     \
        ASSERT_TRUE(lu.ok());                                                                    \
        EXPECT_TRUE(lu->existe);                                                                 \
        EXPECT_EQ(lu->type, 1u);                                                                 \
        EXPECT_EQ(lu->donnees, ecrits);                                                          \
        ASSERT_FALSE(reg().ecrire(Racine::HKLM, chemin, "Vide", 3, {}));                         \
        auto vide = reg().lire(Racine::HKLM, chemin, "Vide");                                    \
        ASSERT_TRUE(vide.ok());                                                                  \
        EXPECT_TRUE(vide->existe);                                                               \
        EXPECT_EQ(vide->type, 3u);                                                               \
        EXPECT_TRUE(vide->donnees.empty());                                                      \
    }                                                                                            \
    TEST_F(Fixture, NomsSansDistinctionDeCasseQuiGardentLeurCasse) {                             \
        ASSERT_FALSE(reg().ecrire(Racine::HKCU, base() + "\\Casse", "MaValeur", 4, nombre(7)));  \
        auto lu = reg().lire(Racine::HKCU, base() + "\\CASSE", "mavaleur");                      \
        ASSERT_TRUE(lu.ok());                                                                    \
        EXPECT_TRUE(lu->existe);                                                                 \
        EXPECT_EQ(reg().nomsValeurs(Racine::HKCU, base() + "\\casse"),                           \
                  std::vector<std::string>{"MaValeur"});                                         \
        ASSERT_FALSE(reg().ecrire(Racine::HKCU, base() + "\\casse", "MAVALEUR", 4, nombre(8)));  \
        EXPECT_EQ(reg().nomsValeurs(Racine::HKCU, base() + "\\Casse"),                           \
                  std::vector<std::string>{"MaValeur"});                                         \
        EXPECT_EQ(reg().lire(Racine::HKCU, base() + "\\Casse", "MaValeur")->donnees, nombre(8)); \
    }                                                                                            \
    TEST_F(Fixture, SuppressionDeCeQuiManqueReussit) {                                           \
        EXPECT_FALSE(reg().supprimer(Racine::HKCU, base() + "\\Jamais\\Cree", "X"));             \
        ASSERT_FALSE(reg().ecrire(Racine::HKCU, base(), "Y", 4, nombre(1)));                     \
        EXPECT_FALSE(reg().supprimer(Racine::HKCU, base(), "Absente"));                          \
        EXPECT_FALSE(reg().supprimer(Racine::HKCU, base(), "Y"));                                \
        EXPECT_FALSE(reg().lire(Racine::HKCU, base(), "Y")->existe);                             \
        EXPECT_FALSE(reg().supprimer(Racine::HKCU, base(), "Y"));                                \
    }                                                                                            \
    TEST_F(Fixture, SeuleUneCleVideEstSupprimee) {                                               \
        const std::string parent = base() + "\\Vide";                                            \
        const std::string cle = parent + "\\Feuille";                                            \
        EXPECT_FALSE(reg().cleExiste(Racine::HKCU, cle));                                        \
        EXPECT_FALSE(reg().supprimerCleVide(Racine::HKCU, cle));                                 \
        ASSERT_FALSE(reg().ecrire(Racine::HKCU, cle, "V", 4, nombre(1)));                        \
        EXPECT_TRUE(reg().cleExiste(Racine::HKCU, cle));                                         \
        EXPECT_FALSE(reg().supprimerCleVide(Racine::HKCU, parent));                              \
        EXPECT_FALSE(reg().supprimerCleVide(Racine::HKCU, cle));                                 \
        EXPECT_TRUE(reg().cleExiste(Racine::HKCU, cle));                                         \
        ASSERT_FALSE(reg().supprimer(Racine::HKCU, cle, "V"));                                   \
        EXPECT_FALSE(reg().supprimerCleVide(Racine::HKCU, cle));                                 \
        EXPECT_FALSE(reg().cleExiste(Racine::HKCU, cle));                                        \
        EXPECT_TRUE(reg().cleExiste(Racine::HKCU, parent));                                      \
    }                                                                                            \
    TEST_F(Fixture, EnumerationDesSousClesEtDesValeurs) {                                        \
        for (const char* nom : {"Zeta", "alpha", "Beta"}) {                                      \
            ASSERT_FALSE(                                                                        \
                reg().ecrire(Racine::HKLM, base() + "\\Enum\\" + nom, "v", 4, nombre(1)));       \
            ASSERT_FALSE(reg().ecrire(Racine::HKLM, base() + "\\Enum", nom, 4, nombre(1)));      \
        }                                                                                        \
        auto cles = reg().sousCles(Racine::HKLM, base() + "\\Enum");                             \
        auto valeurs = reg().nomsValeurs(Racine::HKLM, base() + "\\Enum");                       \
        std::sort(cles.begin(), cles.end());                                                     \
        std::sort(valeurs.begin(), valeurs.end());                                               \
        const std::vector<std::string> attendu{"Beta", "Zeta", "alpha"};                         \
        EXPECT_EQ(cles, attendu);                                                                \
        EXPECT_EQ(valeurs, attendu);                                                             \
        EXPECT_EQ(reg().sousCles(Racine::HKLM, base() + "\\Enum"),                               \
                  reg().sousCles(Racine::HKLM, base() + "\\Enum"));                              \
        EXPECT_TRUE(reg().sousCles(Racine::HKLM, base() + "\\Absente").empty());                 \
        EXPECT_TRUE(reg().nomsValeurs(Racine::HKLM, base() + "\\Absente").empty());              \
    }                                                                                            \
    TEST_F(Fixture, TypesEtOctetsBrutsConserves) {                                               \
        const Octets brut{1, 2, 3, 0, 0xff};                                                     \
        for (std::uint32_t type : {1u, 2u, 3u, 4u, 7u, 11u}) {                                   \
            const auto nom = std::string("T") + std::to_string(type);                            \
            ASSERT_FALSE(reg().ecrire(Racine::HKCU, base(), nom, type, brut));                   \
            auto lu = reg().lire(Racine::HKCU, base(), nom);                                     \
            ASSERT_TRUE(lu.ok());                                                                \
            EXPECT_EQ(lu->type, type);                                                           \
            EXPECT_EQ(lu->donnees, brut);                                                        \
        }                                                                                        \
    }                                                                                            \
    TEST_F(Fixture, CaractereNulRefuseDansLesNoms) {                                             \
        const std::string nul("a\0b", 3);                                                        \
        ASSERT_FALSE(reg().ecrire(Racine::HKCU, base() + "\\a", "a", 4, nombre(1)));             \
        const auto refus = caractereNul().texte;                                                 \
        EXPECT_EQ(reg().ecrire(Racine::HKCU, base(), nul, 4, nombre(1))->texte, refus);          \
        EXPECT_EQ(reg().ecrire(Racine::HKCU, base() + "\\" + nul, "v", 4, nombre(1))->texte,     \
                  refus);                                                                        \
        EXPECT_EQ(reg().lire(Racine::HKCU, base() + "\\a", nul).erreur().texte, refus);          \
        EXPECT_EQ(reg().supprimer(Racine::HKCU, base() + "\\a", nul)->texte, refus);             \
        EXPECT_EQ(reg().supprimerCleVide(Racine::HKCU, base() + "\\" + nul)->texte, refus);      \
        EXPECT_FALSE(reg().cleExiste(Racine::HKCU, base() + "\\" + nul));                        \
        EXPECT_TRUE(reg().sousCles(Racine::HKCU, base() + "\\a" + nul).empty());                 \
        EXPECT_TRUE(reg().nomsValeurs(Racine::HKCU, base() + "\\a" + nul).empty());              \
        EXPECT_TRUE(reg().lire(Racine::HKCU, base() + "\\a", "a")->existe);                      \
    }
