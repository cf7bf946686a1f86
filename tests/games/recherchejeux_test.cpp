#include "games/recherchejeux.h"

#include "chemin_natif.h"
#include "core/donnees.h"
#include "jeux_demo.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

class RechercheJeux : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        chargerDonnees();
    }

    void fichier(const std::string& chemin, std::uintmax_t taille = 0) {
        const fs::path cible = cheminFixtureJeu(pc(), chemin);
        fs::create_directories(cible.parent_path());
        std::ofstream{cible, std::ios::binary};
        fs::resize_file(cible, taille);
    }

    // False where links cannot be made (under Wine the D: tree tests them).
    bool lien(const std::string& cible, const std::string& nom) {
        std::error_code erreur;
        fs::create_directory_symlink(cheminFixtureJeu(pc(), cible), cheminFixtureJeu(pc(), nom),
                                     erreur);
        return !erreur;
    }
};

constexpr std::uintmax_t mo = 1'048'576;

TEST_F(RechercheJeux, ReconnaitLesDossiersDeJeux) {
    fichier("E/Jeux/Hollow Knight/UnityPlayer.dll", 30 * mo);
    fichier("E/Jeux/Hollow Knight/hollow_knight.exe", 40 * mo);
    fichier("E/Jeux/Hollow Knight/UnityCrashHandler64.exe", 60 * mo);
    fichier("E/Jeux/Petit/UnityPlayer.dll", 30 * mo);
    fichier("E/Jeux/Petit/petit.exe", 900'000);
    fichier("E/Jeux/Seuil/steam_api64.dll");
    fichier("E/Jeux/Seuil/seuil.exe", mo);
    fichier("E/Jeux/Sans signe/outil.exe", 90 * mo);
    fichier("E/Jeux/Satisfactory/Engine/Binaries/Win64/FactoryGame-Win64-Shipping.EXE", 10);
    fichier("E/Jeux/Palworld/Pal/Binaries/Win64/steam_api64.dll");
    fichier("E/Jeux/Palworld/Pal/Binaries/Win64/Palworld.exe", 80 * mo);
    fichier("E/bin/GameAssembly.dll");
    fichier("E/bin/Lethal.exe", 2 * mo);
    // Planted on a drive any user can write to: named like Windows' own programs, never a
    // game, however large.
    fichier("E/Partage/Piege/steam_api.dll");
    fichier("E/Partage/Piege/svchost.exe", 90 * mo);
    fichier("E/Partage/Bloc/steam_api.dll");
    fichier("E/Partage/Bloc/NOTEPAD.exe", 90 * mo);
    fichier("E/Partage/Bloc/bloc.exe", 2 * mo);
    const fs::path system32 = cheminNatif(*pc().systeme().dossier(DossierConnu::Systeme));
    fs::create_directories(system32);
    std::ofstream{system32 / "notepad.exe"};
    std::vector<std::pair<std::string, std::string>> trouves;
    for (const auto& j : chercherTousLesJeux()) trouves.emplace_back(j.Nom, j.Chemin);
    const std::vector<std::pair<std::string, std::string>> voulus = {
        {"Lethal", "E:\\bin\\Lethal.exe"},
        {"Hollow Knight", "E:\\Jeux\\Hollow Knight\\hollow_knight.exe"},
        {"Palworld", "E:\\Jeux\\Palworld\\Pal\\Binaries\\Win64\\Palworld.exe"},
        {"Engine",
         "E:\\Jeux\\Satisfactory\\Engine\\Binaries\\Win64\\FactoryGame-Win64-Shipping.EXE"},
        {"Seuil", "E:\\Jeux\\Seuil\\seuil.exe"},
        {"Bloc", "E:\\Partage\\Bloc\\bloc.exe"},
    };
    EXPECT_EQ(trouves, voulus);
}

// Depth 6 is looked at but never entered; excluded and dot folders and links are never
// entered; a looping tree ends.
TEST_F(RechercheJeux, LimitesDuParcours) {
    fichier("E/1/2/3/4/5/6/Jeu6/steam_api.dll");
    fichier("E/1/2/3/4/5/6/Jeu6/a.exe", 2 * mo);
    fichier("E/1/2/3/4/5/Jeu5/steam_api.dll");
    fichier("E/1/2/3/4/5/Jeu5/b.exe", 2 * mo);
    fichier("E/1/2/3/4/5/6/Jeu7/steam_api.dll");
    fichier("E/Program Files/Common Files/Jeu/steam_api.dll");
    fichier("E/Program Files/Common Files/Jeu/c.exe", 2 * mo);
    fichier("E/.cache/Jeu/steam_api.dll");
    fichier("E/.cache/Jeu/d.exe", 2 * mo);
    fichier("E/Ailleurs/Jeu/steam_api.dll");
    fichier("E/Ailleurs/Jeu/e.exe", 2 * mo);
    if (!lien("E/Ailleurs", "E/Lien") || !lien("E", "E/Ailleurs/Boucle")) {
        GTEST_SKIP() << "pas de lien symbolique ici";
    }
    std::vector<std::string> chemins;
    for (const auto& j : chercherTousLesJeux()) chemins.push_back(j.Chemin);
    const std::vector<std::string> voulus = {"E:\\1\\2\\3\\4\\5\\Jeu5\\b.exe",
                                             "E:\\Ailleurs\\Jeu\\e.exe"};
    EXPECT_EQ(chemins, voulus);
}

TEST_F(RechercheJeux, NomDuJeu) {
    const std::pair<const char*, const char*> cas[] = {
        {"E:\\Jeux\\Overwatch\\_retail_\\Overwatch.exe", "Overwatch"},
        {"E:\\Jeux\\Valheim\\valheim.exe", "Valheim"},
        {"E:\\bin\\Lethal.exe", "Lethal"},
        {"E:\\Riot\\VALORANT\\live\\ShooterGame\\Binaries\\Win64\\V.exe", "ShooterGame"},
        {"E:\\x\\game\\bin\\win64\\client\\live\\retail\\x64\\g.exe", "g"},
    };
    for (const auto& [exe, nom] : cas) EXPECT_EQ(nomDuJeu(exe), nom) << exe;
}

TEST_F(RechercheJeux, RemplaceLaListeMemorisee) {
    fichier("E/Jeux/A/UnityPlayer.dll");
    fichier("E/Jeux/A/a.exe", 2 * mo);
    auto bilan = rechercherEtDetecter();
    EXPECT_EQ(bilan.avant, 0u);
    ASSERT_EQ(jeuxTrouves().size(), 1u);
    ASSERT_EQ(bilan.lus.jeux.size(), 1u);
    EXPECT_EQ(bilan.lus.jeux[0].Chemin, "E:\\Jeux\\A\\a.exe");
    EXPECT_EQ(bilan.lus.etats.size(), 1u);
    EXPECT_FALSE(bilan.ecriture);
    fs::remove_all(cheminFixtureJeu(pc(), "E/Jeux"));
    bilan = rechercherEtDetecter();
    EXPECT_EQ(bilan.avant, 1u);
    EXPECT_TRUE(jeuxTrouves().empty());
    EXPECT_TRUE(bilan.lus.jeux.empty());
    // Once per process: another test of this run may have taken the first search already.
    premiereRechercheDuLancement();
    EXPECT_FALSE(premiereRechercheDuLancement());
}
}  // namespace
