// The games engine on the real file system and registry under Wine: the disk-wide search over
// the prefix's D: tree (links, depth, excluded folders), and one detected game through its
// four settings, applied and undone, the registry and its settings files as they were.
#include "core/donnees.h"
#include "core/win32.h"
#include "games/jeux.h"
#include "games/jeuxconfig.h"
#include "games/recherchejeux.h"
#include "games/reglages_jeu.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"
#include "soutien.h"
#include "windows/soutien.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
std::string exporter(const DossierTemporaire& dossier) {
    std::string texte;
    for (const char* ruche : {"HKLM\\SOFTWARE", "HKCU"}) {
        const auto fichier = dossier.cheminUtf8() + "\\export.reg";
        const auto sortie = lancer("reg", {"export", ruche, fichier, "/y"});
        EXPECT_FALSE(sortie.erreur) << ruche << " : " << sortie.sortie;
        std::ifstream lu(fichier, std::ios::binary);
        texte += std::string{std::istreambuf_iterator<char>(lu), {}};
    }
    return texte;
}

std::map<std::string, std::optional<std::string>> contenus(const configJeu& cfg) {
    std::map<std::string, std::optional<std::string>> lus;
    for (const auto& f : cfg.fichiers()) {
        auto lu = plateforme().fichiers->lire(f);
        lus[f] = lu ? std::optional<std::string>(*lu) : std::nullopt;
    }
    return lus;
}
}  // namespace

TEST(JeuxWindows, RechercheSurLeDisqueD) {
    if (!prefixePrepare()) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    installerPlateforme(plateformeWindows());
    const auto disques = plateforme().fichiers->disquesFixes();
    if (std::find(disques.begin(), disques.end(), "D:\\") == disques.end()) {
        GTEST_SKIP() << "pas d'arbre de test en D:";
    }
    std::vector<std::pair<std::string, std::string>> trouves;
    for (const auto& j : chercherTousLesJeux()) {
        if (j.Chemin.starts_with("D:\\")) trouves.emplace_back(j.Nom, j.Chemin);
    }
    const std::vector<std::pair<std::string, std::string>> voulus = {
        {"Jeu6", "D:\\1\\2\\3\\4\\5\\Jeu6\\six.exe"},
        {"Lethal", "D:\\bin\\Lethal.exe"},
        {"boucle", "D:\\Boucle\\Jeu\\boucle.exe"},
        {"Eos", "D:\\Jeux\\Eos\\Eos.exe"},
        {"Hollow Knight", "D:\\Jeux\\Hollow Knight\\hollow_knight.exe"},
        {"Palworld", "D:\\Jeux\\Palworld\\Pal\\Binaries\\Win64\\Palworld.exe"},
        {"Engine",
         "D:\\Jeux\\Satisfactory\\Engine\\Binaries\\Win64\\FactoryGame-Win64-Shipping.EXE"},
        {"Seuil", "D:\\Jeux\\Seuil\\seuil.exe"},
    };
    EXPECT_EQ(trouves, voulus);
}

TEST(JeuxWindows, QuatreReglagesAllerRetour) {
    if (!prefixePrepare()) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    installerPlateforme(plateformeWindows());
    DossierTemporaire dossier(L"jeux-wine");
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", dossier.chemin().c_str()));
    chargerDonnees();
    const auto jeux = detecterJeux();
    const auto cs2 = std::find_if(jeux.begin(), jeux.end(),
                                  [](const Jeu& j) { return j.Nom == "Counter-Strike 2"; });
    ASSERT_NE(cs2, jeux.end());
    EXPECT_EQ(cs2->AppID, 730u);
    auto cfg = configPourJeu(cs2->Nom, cs2->Chemin, cs2->Perso, cs2->AppID);
    ASSERT_TRUE(cfg);
    const auto fichiersAvant = contenus(*cfg);
    ASSERT_EQ(fichiersAvant.size(), 2u);
    const auto registreAvant = exporter(dossier);

    std::vector<std::unique_ptr<Reglage>> reglages;
    for (int type = 0; type < 3; ++type) {
        reglages.push_back(reglageJeu(cs2->Nom, cs2->Chemin, cs2->Perso, cs2->AppID, type));
    }
    reglages.push_back(std::make_unique<reglageConfigJeu>(*cs2, *cfg));
    for (const auto& r : reglages) {
        ASSERT_TRUE(r);
        const auto id = r->Info().ID;
        ASSERT_FALSE(r->Appliquer()) << id;
        ASSERT_FALSE(r->Appliquer()) << id;
        EXPECT_TRUE(r->EstActif()) << id;
    }
    EXPECT_NE(contenus(*cfg), fichiersAvant);
    for (const auto& r : reglages) {
        const auto annule = r->Annuler();
        EXPECT_FALSE(annule) << r->Info().ID << " : " << annule->texte;
    }
    EXPECT_TRUE(sauvegardesJeux().empty());
    EXPECT_EQ(contenus(*cfg), fichiersAvant);
    EXPECT_EQ(exporter(dossier), registreAvant);
}

// A stand-in "game" running under the name of the recipe's executable blocks its files.
TEST(JeuxWindows, JeuEnCoursBloque) {
    if (!prefixePrepare()) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    installerPlateforme(plateformeWindows());
    DossierTemporaire dossier(L"jeux-en-cours");
    const auto copie = dossier.chemin() + L"\\cs2.exe";
    ASSERT_TRUE(CopyFileW(cheminAide(L"enfant").c_str(), copie.c_str(), FALSE));
    auto processus = plateforme().processus->demarrerBrut(
        depuisUtf16(copie), "cs2.exe --dormir 60000", Jeton::programme);
    ASSERT_TRUE(processus);
    const Jeu jeu{"Counter-Strike 2", "C:\\Jeux\\cs2.exe", false, 0};
    EXPECT_TRUE(jeuOuvert(jeu));
    auto cfg = configPourJeu(jeu.Nom, jeu.Chemin, false, 0);
    ASSERT_TRUE(cfg);
    const auto erreur = reglageConfigJeu(jeu, *cfg).Appliquer();
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->texte, "ferme le jeu avant de changer ses réglages graphiques");
    lancer("taskkill", {"/f", "/im", "cs2.exe"});
    (*processus)->attendre(delaiOutil);
}
