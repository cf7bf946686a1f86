#include "registre_simule.h"
#include "contrats/registre_contrat.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
class RegistreSimuleContrat : public ContratRegistre {
  protected:
    ServiceRegistre& reg() override { return registre_; }
    std::string base() override { return "Software\\VellumtideTests"; }

  private:
    RegistreSimule registre_;
};

const Octets un{1, 0, 0, 0};

// Appended rather than added to a literal: GCC 12 warns wrongly on a literal + temporary.
std::string numerote(const char* prefixe, int n) {
    std::string texte = prefixe;
    texte += std::to_string(n);
    return texte;
}
}  // namespace

// GCC 12 wrongly sees an overlap in the contract's literal + std::to_string (its bug 105329).
CONTRAT_REGISTRE(RegistreSimuleContrat)

TEST(RegistreSimule, EnumerationTrieeSansCasseCommeLeRegistre) {
    RegistreSimule reg;
    for (const char* nom : {"b", "A", "C", "_x", "é"}) {
        ASSERT_FALSE(reg.ecrire(Racine::HKLM, std::string("K\\") + nom, "v", 4, un));
        ASSERT_FALSE(reg.ecrire(Racine::HKLM, "K", nom, 4, un));
    }
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "K", "", 4, un));
    // Upper-case comparison puts '_' (0x5F) after the letters, as the registry editor does.
    const std::vector<std::string> attendu{"A", "b", "C", "_x", "é"};
    EXPECT_EQ(reg.sousCles(Racine::HKLM, "K"), attendu);
    auto valeurs = attendu;
    valeurs.insert(valeurs.begin(), "");
    EXPECT_EQ(reg.nomsValeurs(Racine::HKLM, "K"), valeurs);
}

// The system's 256-character buffer stops the enumeration at the first longer name.
TEST(RegistreSimule, NomDeSousCleTropLongFinitLEnumeration) {
    RegistreSimule reg;
    const std::string limite = "B" + std::string(254, 'x');
    const std::string tropLong = "C" + std::string(255, 'x');
    for (const auto& nom : {std::string("A"), limite, tropLong, std::string("D")}) {
        ASSERT_FALSE(reg.ecrire(Racine::HKCU, "K\\" + nom, "v", 4, un));
    }
    EXPECT_EQ(reg.sousCles(Racine::HKCU, "K"), (std::vector<std::string>{"A", limite}));
    EXPECT_TRUE(reg.lire(Racine::HKCU, "K\\" + tropLong, "v")->existe);
}

TEST(RegistreSimule, CleAbsenteEtValeurAbsenteSeDistinguent) {
    RegistreSimule reg;
    ASSERT_FALSE(reg.ecrire(Racine::HKLM, "A\\B", "v", 4, un));
    EXPECT_TRUE(reg.cleExiste(Racine::HKLM, "a\\b"));
    EXPECT_TRUE(reg.cleExiste(Racine::HKLM, "A"));
    EXPECT_FALSE(reg.cleExiste(Racine::HKLM, "A\\C"));
    EXPECT_FALSE(reg.cleExiste(Racine::HKCU, "A"));
    ASSERT_FALSE(reg.supprimer(Racine::HKLM, "A\\B", "v"));
    EXPECT_TRUE(reg.cleExiste(Racine::HKLM, "A\\B"));

    reg.supprimerCle(Racine::HKLM, "a");
    EXPECT_FALSE(reg.cleExiste(Racine::HKLM, "A\\B"));
    EXPECT_FALSE(reg.cleExiste(Racine::HKLM, "A"));
    reg.supprimerCle(Racine::HKLM, "A");
}

// Readers, writers and enumerations at once: nothing lost, nothing torn.
TEST(RegistreSimule, AccesConcurrents) {
    RegistreSimule reg;
    constexpr int fils = 8;
    constexpr int parFil = 300;
    std::vector<std::thread> threads;
    for (int f = 0; f < fils; ++f) {
        threads.emplace_back([&reg, f] {
            const auto cle = numerote("Partage\\F", f);
            for (int i = 0; i < parFil; ++i) {
                const auto nom = numerote("v", i);
                const Octets octets{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(f)};
                EXPECT_FALSE(reg.ecrire(Racine::HKLM, cle, nom, 3, octets));
                EXPECT_EQ(reg.lire(Racine::HKLM, cle, nom)->donnees, octets);
                reg.sousCles(Racine::HKLM, "Partage");
                if (i % 50 == 0) reg.exporter(Racine::HKLM, "Partage");
            }
        });
    }
    for (auto& t : threads) t.join();
    ASSERT_EQ(reg.sousCles(Racine::HKLM, "Partage").size(), std::size_t{fils});
    for (int f = 0; f < fils; ++f) {
        EXPECT_EQ(reg.nomsValeurs(Racine::HKLM, numerote("Partage\\F", f)).size(),
                  std::size_t{parFil});
    }
}
