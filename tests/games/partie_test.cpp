#include "games/partie.h"

#include "core/donnees.h"
#include "jeux_demo.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <thread>

namespace {
namespace cp = classePriorite;
namespace fs = std::filesystem;

class Partie : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        surChangementPartie([this] { ++changements; });
    }
    void TearDown() override {
        arreterParties();
        finPartie();
        surChangementPartie({});
        TestPC::TearDown();
    }

    std::map<std::uint32_t, std::uint32_t> classes() {
        std::map<std::uint32_t, std::uint32_t> c;
        for (const auto& p : pc().processus().vivants()) c[p.pid] = p.classe;
        return c;
    }

    std::atomic<int> changements = 0;
};

struct CasPartie {
    const char* nom;
    std::vector<ProcessusSimuleVivant> processus;
    std::set<std::string> executables;  // games detection found
    bool modeActif;
    const char* jeu;
    std::map<std::uint32_t, std::uint32_t> apres;  // classes after one check, by identifier
};

const std::vector<CasPartie> casPartie = {
    {"navigateur abaissé, le reste laissé",
     {{4, 1, "explorer.exe"}, {8, 2, "Chrome.exe"}, {12, 3, "cs2.exe"}, {16, 4, "notepad.exe"}},
     {},
     true,
     "cs2.exe",
     {{4, cp::normale}, {8, cp::sousNormale}, {12, cp::normale}, {16, cp::normale}}},
    {"seules les classes normale et au-dessus descendent",
     {{4, 1, "chrome.exe", cp::inactive},
      {8, 2, "chrome.exe", cp::sousNormale},
      {12, 3, "chrome.exe", cp::haute},
      {16, 4, "spotify.exe", cp::auDessusNormale},
      {20, 5, "r5apex.exe"}},
     {},
     true,
     "r5apex.exe",
     {{4, cp::inactive},
      {8, cp::sousNormale},
      {12, cp::sousNormale},
      {16, cp::sousNormale},
      {20, cp::normale}}},
    {"le jeu de la liste de fond n'est jamais abaissé",
     {{4, 1, "Spotify.exe"}, {8, 2, "spotify.exe"}, {12, 3, "msedge.exe"}},
     {"spotify.exe"},
     true,
     "spotify.exe",
     {{4, cp::normale}, {8, cp::normale}, {12, cp::sousNormale}}},
    {"client FiveM",
     {{4, 1, "FiveM_b3095_GTAProcess.exe"}, {8, 2, "discord.exe"}, {12, 3, "brave.exe"}},
     {},
     true,
     "fivem_b3095_gtaprocess.exe",
     {{4, cp::normale}, {8, cp::normale}, {12, cp::sousNormale}}},
    {"processus protégé sauté",
     {{4, 1, "chrome.exe", cp::normale, true}, {8, 2, "firefox.exe"}, {12, 3, "cod.exe"}},
     {},
     true,
     "cod.exe",
     {{4, cp::normale}, {8, cp::sousNormale}, {12, cp::normale}}},
    {"mode partie coupé : le jeu est suivi, rien ne bouge",
     {{4, 1, "chrome.exe"}, {8, 2, "dota2.exe"}},
     {},
     false,
     "dota2.exe",
     {{4, cp::normale}, {8, cp::normale}}},
    {"aucun jeu",
     {{4, 1, "chrome.exe"}, {8, 2, "steam.exe"}},
     {},
     true,
     "",
     {{4, cp::normale}, {8, cp::normale}}},
};

// One check, then the game's end: every class is back as it was.
TEST_F(Partie, VerificationPuisFin) {
    for (const auto& cas : casPartie) {
        SCOPED_TRACE(cas.nom);
        pc().processus().definirVivants(cas.processus);
        memoriserModePartie(cas.modeActif);
        const auto avant = classes();
        changements = 0;
        verifierPartie(cas.executables);
        EXPECT_EQ(jeuEnCours(), cas.jeu);
        EXPECT_EQ(classes(), cas.apres);
        // The game ends: the list no longer shows it.
        auto restants = pc().processus().vivants();
        std::erase_if(restants, [&](const auto& p) { return estJeu(p.nom, cas.executables); });
        pc().processus().definirVivants(restants);
        verifierPartie(cas.executables);
        EXPECT_EQ(jeuEnCours(), "");
        for (const auto& p : pc().processus().vivants()) EXPECT_EQ(p.classe, avant.at(p.pid));
        EXPECT_TRUE(prioritesAbaissees().empty());
        EXPECT_EQ(changements, std::string(cas.jeu).empty() ? 0 : 2);
    }
}

// An identifier the system gave to another process is never touched, whatever its name: not
// at the restore (the lowered one ended meanwhile), not at the lowering (it ended between the
// list and the opening).
TEST_F(Partie, IdentifiantRedonne) {
    pc().processus().definirVivants({{8, 1, "chrome.exe", cp::haute}, {12, 2, "cs2.exe"}});
    verifierPartie({});
    ASSERT_EQ(classes().at(8), cp::sousNormale);
    pc().processus().definirVivants({{8, 5, "chrome.exe", cp::inactive}});
    verifierPartie({});
    EXPECT_EQ(classes().at(8), cp::inactive);
    EXPECT_TRUE(prioritesAbaissees().empty());

    pc().processus().definirVivants({{8, 1, "chrome.exe"}, {12, 2, "cs2.exe"}});
    pc().processus().surOuverture([this](std::uint32_t) {
        pc().processus().definirVivants({{8, 7, "audiodg.exe"}, {12, 2, "cs2.exe"}});
    });
    verifierPartie({});
    pc().processus().surOuverture({});
    EXPECT_EQ(classes().at(8), cp::normale);
    EXPECT_TRUE(prioritesAbaissees().empty());
}

// A lowered process that ended and whose identifier came back under a lowered name during the
// game is lowered afresh, and the new one's own class comes back at the end.
TEST_F(Partie, IdentifiantRedonnePendantLaPartie) {
    pc().processus().definirVivants({{8, 1, "chrome.exe"}, {12, 2, "cs2.exe"}});
    verifierPartie({});
    pc().processus().definirVivants({{8, 9, "chrome.exe", cp::haute}, {12, 2, "cs2.exe"}});
    verifierPartie({});
    EXPECT_EQ(classes().at(8), cp::sousNormale);
    finPartie();
    EXPECT_EQ(classes().at(8), cp::haute);
}

// Switched off while lowered: the next check puts everything back and keeps the game.
TEST_F(Partie, CoupeePendantLaPartie) {
    pc().processus().definirVivants(
        {{8, 1, "chrome.exe"}, {12, 2, "cs2.exe"}, {16, 3, "teams.exe"}});
    verifierPartie({});
    ASSERT_EQ(prioritesAbaissees().size(), 2u);
    memoriserModePartie(false);
    verifierPartie({});
    EXPECT_EQ(jeuEnCours(), "cs2.exe");
    EXPECT_EQ(classes(), (std::map<std::uint32_t, std::uint32_t>{
                             {8, cp::normale}, {12, cp::normale}, {16, cp::normale}}));
    EXPECT_TRUE(prioritesAbaissees().empty());
    memoriserModePartie(true);
    verifierPartie({});
    EXPECT_EQ(classes().at(16), cp::sousNormale);
}

// A "svchost.exe" planted beside a steam_api.dll and stored by an earlier search is no game:
// the real one always runs, and every browser would stay lowered for good.
TEST_F(Partie, UnProgrammeDeWindowsNEstJamaisUnJeu) {
    const fs::path piege = cheminFixtureJeu(pc(), "E/Partage/Piege/svchost.exe");
    fs::create_directories(piege.parent_path());
    std::ofstream{piege} << "MZ";
    {
        auto garde = verrouillerDonnees();
        donnees.JeuxTrouves = {{"Piege", "E:\\Partage\\Piege\\svchost.exe"}};
    }
    pc().processus().definirVivants({{4, 1, "svchost.exe"}, {8, 2, "chrome.exe"}});
    std::atomic<int> verifications = 0;
    pc().processus().surInstantane([&] { ++verifications; });
    surveillerParties(std::chrono::milliseconds(5));
    while (verifications < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    arreterParties();
    pc().processus().surInstantane({});
    EXPECT_EQ(jeuEnCours(), "");
    EXPECT_EQ(classes().at(8), cp::normale);
}

// Closing while the watch's check runs: the close waits for the check, then puts back what it
// lowered, and nothing is lowered after it.
TEST_F(Partie, FermeturePendantUneVerification) {
    pc().processus().definirVivants({{8, 1, "chrome.exe"}, {12, 2, "cs2.exe"}});
    std::promise<void> liste;
    std::promise<void> reprise;
    auto suite = reprise.get_future().share();
    std::atomic<bool> premiere = true;
    pc().processus().surInstantane([&] {
        if (!premiere.exchange(false)) return;
        liste.set_value();
        suite.wait();
    });
    surveillerParties(std::chrono::milliseconds(5));
    liste.get_future().wait();
    auto fermeture = std::async(std::launch::async, arreterParties);
    EXPECT_EQ(fermeture.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    reprise.set_value();
    fermeture.wait();
    EXPECT_EQ(classes().at(8), cp::normale);
    EXPECT_TRUE(prioritesAbaissees().empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(classes().at(8), cp::normale) << "plus rien n'est abaissé après la fermeture";
    pc().processus().surInstantane({});
}

// Closing while the watch still finds the games (a slow disk; here the data file's list, held
// by the test): the close does not wait for it, and the watch then ends without a check.
TEST_F(Partie, FermeturePendantLaDetection) {
    pc().processus().definirVivants({{8, 1, "chrome.exe"}, {12, 2, "cs2.exe"}});
    std::atomic<int> verifications = 0;
    pc().processus().surInstantane([&] { ++verifications; });
    auto donneesTenues = verrouillerDonnees();
    surveillerParties(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    auto fermeture = std::async(std::launch::async, arreterParties);
    const bool revenue = fermeture.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    donneesTenues.unlock();
    fermeture.get();
    EXPECT_TRUE(revenue) << "la fermeture attend la détection";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(verifications, 0);
    EXPECT_EQ(classes().at(8), cp::normale);
    pc().processus().surInstantane({});
}
}  // namespace
