#include "games/jeux.h"

#include "chemin_natif.h"
#include "core/donnees.h"
#include "fichiers_relais.h"
#include "games/exe_principal.h"
#include "jeux_demo.h"
#include "plateforme/plateforme.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// Every path detection hands the files service.
class FichiersVus : public FichiersRelais {
  public:
    FichiersVus(ServiceFichiers& cible, std::vector<std::string>& vus)
        : FichiersRelais(cible), vus_(vus) {}
    bool existe(const std::string& chemin) override {
        vus_.push_back(chemin);
        return FichiersRelais::existe(chemin);
    }
    Resultat<std::string> lire(const std::string& chemin) override {
        vus_.push_back(chemin);
        return FichiersRelais::lire(chemin);
    }
    Resultat<std::vector<EntreeDossier>> lister(const std::string& dossier) override {
        vus_.push_back(dossier);
        return FichiersRelais::lister(dossier);
    }
    std::optional<EntreeDossier> decrire(const std::string& chemin) override {
        vus_.push_back(chemin);
        return FichiersRelais::decrire(chemin);
    }

  private:
    std::vector<std::string>& vus_;
};

class Detection : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        ASSERT_FALSE(installerJeuxDemo(pc()));
        chargerDonnees();
    }

    // A file of `taille` bytes at a fixture path ("C/Jeux/a.exe", "%LOCALAPPDATA%/...").
    void fichier(const std::string& chemin, std::uintmax_t taille) {
        const fs::path cible = cheminFixtureJeu(pc(), chemin);
        fs::create_directories(cible.parent_path());
        std::ofstream{cible, std::ios::binary};
        fs::resize_file(cible, taille);
    }

    void stocker(std::vector<JeuPerso> perso, std::vector<JeuPerso> trouves) {
        auto garde = verrouillerDonnees();
        donnees.JeuxPerso = std::move(perso);
        donnees.JeuxTrouves = std::move(trouves);
    }

    // A file of Windows' own in the simulated System32.
    void dansSystem32(const std::string& nom) {
        const fs::path dossier = cheminNatif(*pc().systeme().dossier(DossierConnu::Systeme));
        fs::create_directories(dossier);
        std::ofstream{dossier / nom};
    }

    static std::string steam(const std::string& suite) {
        return "C:\\Program Files (x86)\\Steam\\steamapps\\common\\" + suite;
    }
};

struct Attendu {
    const char* nom;
    std::string chemin;
    std::uint32_t appID;
};

TEST_F(Detection, ChaqueSourceDuPCDeDemo) {
    const std::string fivem = pc().systeme().variable("LOCALAPPDATA") + "/FiveM/FiveM.exe";
    auto fivemWindows = fivem;
    for (auto& c : fivemWindows) c = c == '/' ? '\\' : c;
    const Attendu attendus[] = {
        {"Apex Legends", steam("Apex Legends\\r5apex.exe"), 1172470},
        {"Apex Legends (DX12)", steam("Apex Legends\\r5apex_dx12.exe"), 1172470},
        {"Counter-Strike 2", steam("Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe"),
         730},
        {"Cyberpunk 2077", "C:\\GOG Games\\Cyberpunk 2077\\bin\\x64\\Cyberpunk2077.exe", 0},
        {"FiveM", fivemWindows, 0},
        {"Fortnite",
         "C:\\Program Files\\Epic Games\\Fortnite\\FortniteGame\\Binaries\\Win64\\"
         "FortniteClient-Win64-Shipping.exe",
         0},
        {"Forza Horizon 5", "C:\\XboxGames\\Forza Horizon 5\\Content\\ForzaHorizon5.exe", 0},
        {"Garry's Mod", steam("GarrysMod\\bin\\win64\\gmod.exe"), 0},
        {"Garry's Mod (32 bits)", steam("GarrysMod\\hl2.exe"), 0},
        {"Genshin Impact",
         "C:\\Program Files\\Genshin Impact\\Genshin Impact Game\\GenshinImpact.exe", 0},
        {"Grand Theft Auto V", "C:\\Program Files\\Rockstar Games\\Grand Theft Auto V\\GTA5.exe",
         0},
        {"League of Legends", "C:\\Riot Games\\League of Legends\\Game\\League of Legends.exe", 0},
        {"Rainbow Six Siege",
         "C:\\Program Files (x86)\\Ubisoft\\Ubisoft Game Launcher\\games\\Tom Clancy's Rainbow "
         "Six Siege\\RainbowSix.exe",
         0},
        {"Rocket League",
         "C:\\Program Files\\Epic Games\\rocketleague\\Binaries\\Win64\\RocketLeague.exe", 0},
        {"Rust", "D:\\SteamLibrary\\steamapps\\common\\Rust\\RustClient.exe", 252490},
        {"The Witcher 3: Wild Hunt",
         "C:\\GOG Games\\The Witcher 3 Wild Hunt\\bin\\x64\\witcher3.exe", 0},
        {"Valheim", steam("Valheim\\valheim.exe"), 892970},
        {"Valorant",
         "C:\\Riot Games\\VALORANT\\live\\ShooterGame\\Binaries\\Win64\\"
         "VALORANT-Win64-Shipping.exe",
         0},
    };
    const auto jeux = detecterJeux();
    ASSERT_EQ(jeux.size(), std::size(attendus));
    for (std::size_t i = 0; i < jeux.size(); ++i) {
        EXPECT_EQ(jeux[i].Nom, attendus[i].nom);
        EXPECT_EQ(jeux[i].Chemin, attendus[i].chemin) << attendus[i].nom;
        EXPECT_EQ(jeux[i].AppID, attendus[i].appID) << attendus[i].nom;
        EXPECT_FALSE(jeux[i].Perso);
    }
}

// Apex stays: its publisher's uninstall entry names the executable.
TEST_F(Detection, SansSteamPathAucunJeuSteam) {
    pc().registre().supprimerCle(Racine::HKCU, "Software\\Valve\\Steam");
    std::vector<std::string> noms;
    for (const auto& jeu : detecterJeux()) {
        noms.push_back(jeu.Nom);
        EXPECT_EQ(jeu.AppID, 0u) << jeu.Nom;
    }
    for (const auto* steam : {"Counter-Strike 2", "Valheim", "Rust", "Garry's Mod"}) {
        EXPECT_EQ(std::count(noms.begin(), noms.end(), steam), 0) << steam;
    }
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "Apex Legends"), 1);
}

TEST_F(Detection, JeuxAjoutesALaMainEtTrouves) {
    fichier("E/Jeux/Celeste/Celeste.exe", 200'000);
    fichier("E/Jeux/Doublon/cod.exe", 200'000);
    fichier("E/Jeux/Doublon2/cod.exe", 200'000);
    fichier("E/Jeux/Piege/svchost.exe", 200'000);
    fichier("E/Jeux/Piege/notepad.exe", 200'000);
    dansSystem32("notepad.exe");
    stocker(
        {
            // Also found on disk: listed once, not as added by hand.
            {"Mon Celeste", "E:\\Jeux\\Celeste\\Celeste.exe"},
            // Its path was taken by a game dropped as a duplicate name: it stays.
            {"Call of Duty perso", "E:\\Jeux\\Doublon2\\cod.exe"},
            // A ".." never passes.
            {"Mon Apex", steam("Apex Legends\\EasyAntiCheat\\..\\r5apex.exe")},
            // Inside a Steam library: takes the manifest's name and number.
            {"Valheim à la main", steam("Valheim\\UnityCrashHandler64.exe")},
            {"Supprimé", "E:\\Jeux\\Disparu\\disparu.exe"},
            {"Outils", "C:\\Windows\\System32\\cmd.exe"},
            // Named like Windows' own processes: never a game, wherever it lies.
            {"Hôte", "E:\\Jeux\\Piege\\svchost.exe"},
            {"Bloc-notes", "E:\\Jeux\\Piege\\notepad.exe"},
        },
        {
            {"Piège", "E:\\Jeux\\Piege\\SVCHOST.EXE"},
            {"Celeste", "E:\\Jeux\\Celeste\\Celeste.exe"},
            {"Call of Duty", "E:\\Jeux\\Doublon\\cod.exe"},
            {"call of duty", "E:\\Jeux\\Doublon2\\cod.exe"},
        });
    const auto jeux = detecterJeux();
    std::vector<std::pair<std::string, std::uint32_t>> perso;
    for (const auto& jeu : jeux) {
        if (jeu.Perso) perso.emplace_back(jeu.Nom, jeu.AppID);
    }
    const std::vector<std::pair<std::string, std::uint32_t>> attendus = {{"Call of Duty perso", 0},
                                                                         {"Valheim", 892970}};
    EXPECT_EQ(perso, attendus);
    EXPECT_EQ(
        std::count_if(jeux.begin(), jeux.end(), [](const Jeu& j) { return j.Nom == "Celeste"; }),
        1);
    EXPECT_EQ(jeux.back().Nom, "Valheim");
    // The file is gone but the game stays remembered.
    EXPECT_EQ(jeuxPerso().size(), 8u);
}

// A record naming another machine's share, or a device, is never opened: opening it would
// sign in there with the administrator's credentials.
TEST_F(Detection, CheminsReseauJamaisOuverts) {
    const auto manifestes =
        pc().systeme().variable("ProgramData") + "/Epic/EpicGamesLauncher/Data/Manifests/";
    const std::pair<const char*, const char*> epic[] = {
        {"partage.item",
         R"({"DisplayName": "Partage", "InstallLocation": "\\\\serveur\\partage\\Jeu",
                            "LaunchExecutable": "jeu.exe"})"},
        {"unc.item", R"({"DisplayName": "UNC", "InstallLocation": "\\\\?\\UNC\\serveur\\partage",
                        "LaunchExecutable": "jeu.exe"})"},
        {"absolu.item", R"({"DisplayName": "Absolu", "InstallLocation": "C:\\Jeux",
                           "LaunchExecutable": "//serveur/partage/jeu.exe"})"},
    };
    for (const auto& [nom, texte] : epic) {
        fs::create_directories(cheminNatif(pc().fichiers().local(manifestes)));
        std::ofstream(cheminNatif(pc().fichiers().local(manifestes + nom))) << texte;
    }
    std::ofstream(
        cheminFixtureJeu(pc(), "C/Program Files (x86)/Steam/steamapps/libraryfolders.vdf"),
        std::ios::app)
        << R"("2" { "path" "\\\\serveur\\bibliotheque" } "3" { "path" "\\\\.\\pipe\\x" })";
    ASSERT_FALSE(pc().registre().charger(R"(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Partage]
"DisplayName"="Jeu partagé"
"Publisher"="Ubisoft"
"DisplayIcon"="\\\\serveur\\partage\\jeu.exe,0"
"InstallLocation"="\\\\?\\UNC\\serveur\\partage\\Jeu"

[HKEY_CURRENT_USER\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Partage]
"DisplayName"="Autre jeu partagé"
"Publisher"="Capcom"
"InstallLocation"="\"\\\\serveur\\partage\\Autre\""

[HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node\Ubisoft\Launcher\Installs\99]
"InstallDir"="//serveur/partage/ubisoft"

[HKEY_LOCAL_MACHINE\SOFTWARE\GOG.com\Games\99]
"gameName"="Partage GOG"
"exe"="\\??\\UNC\\serveur\\partage\\gog.exe"
)"));
    stocker({{"Perso", "\\\\serveur\\partage\\perso.exe"}},
            {{"Trouvé", "\\\\?\\UNC\\serveur\\partage\\trouve.exe"}});
    std::vector<std::string> vus;
    plateforme().fichiers = std::make_unique<FichiersVus>(pc().fichiers(), vus);
    const auto jeux = detecterJeux();
    EXPECT_FALSE(jeux.empty()) << "the other sources still count";
    for (const auto& chemin : vus) {
        const bool reseau = chemin.size() >= 2 && (chemin[0] == '\\' || chemin[0] == '/') &&
                            (chemin[1] == '\\' || chemin[1] == '/' || chemin[1] == '?');
        EXPECT_FALSE(reseau) << chemin;
    }
}

TEST_F(Detection, LePremierNomNormaliseGagne) {
    fichier("E/Jeux/A/a.exe", 100'000);
    fichier("E/Jeux/B/b.exe", 100'000);
    fichier("E/Jeux/C/c.exe", 100'000);
    stocker({}, {{"Rust!", "E:\\Jeux\\A\\a.exe"},
                 {"??", "E:\\Jeux\\B\\b.exe"},
                 {"!!", "E:\\Jeux\\C\\c.exe"}});
    std::vector<std::string> noms;
    for (const auto& jeu : detecterJeux()) noms.push_back(jeu.Nom);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "Rust!"), 0);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "??"), 1);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "!!"), 0);
}

struct CasExe {
    const char* nom;
    std::vector<std::pair<std::string, std::uintmax_t>> fichiers;
    std::string attendu;  // relative to the folder, empty for none
};

TEST_F(Detection, ExePrincipalASesLimites) {
    const std::string profond = "a/b/c/d/e/";
    const CasExe cas[] = {
        {"juste sous le seuil", {{"jeu.exe", 65'535}}, ""},
        {"au seuil", {{"jeu.exe", 65'536}}, "jeu.exe"},
        {"égalité : le premier dans l'ordre", {{"b.exe", 70'000}, {"A.exe", 70'000}}, "A.exe"},
        {"outils exclus", {{"UnityCrashHandler64.exe", 9'000'000}, {"jeu.exe", 70'000}}, "jeu.exe"},
        {"extension en capitales", {{"JEU.EXE", 70'000}}, "JEU.EXE"},
        {"fichiers au 5e niveau comptés",
         {{profond + "jeu.exe", 70'000}},
         "a\\b\\c\\d\\e\\jeu.exe"},
        {"6e niveau jamais ouvert", {{profond + "f/jeu.exe", 70'000}}, ""},
        {"nom d'un programme de Windows",
         {{"svchost.exe", 9'000'000}, {"Notepad.exe", 8'000'000}, {"jeu.exe", 70'000}},
         "jeu.exe"},
        {"dossiers de soutien sautés",
         {{"Redist/x.exe", 9'000'000},
          {"_CommonRedist/y.exe", 9'000'000},
          {"Support/z.exe", 9'000'000},
          {"jeu.exe", 70'000}},
         "jeu.exe"},
    };
    dansSystem32("notepad.exe");
    int n = 0;
    for (const auto& c : cas) {
        const std::string dossier = "E/Cas" + std::to_string(++n);
        for (const auto& [chemin, taille] : c.fichiers) fichier(dossier + "/" + chemin, taille);
        const std::string windows = "E:\\Cas" + std::to_string(n);
        EXPECT_EQ(exePrincipal(windows), c.attendu.empty() ? "" : windows + "\\" + c.attendu)
            << c.nom;
    }
    EXPECT_EQ(exePrincipal("E:\\"), "");
    EXPECT_EQ(exePrincipal("E:\\Cas1\\..\\Cas2"), "");
    fichier("E/Redist/jeu.exe", 70'000);
    EXPECT_EQ(exePrincipal("E:\\Redist"), "");
}

TEST_F(Detection, ExePrincipalSArreteA30000Entrees) {
#ifdef _WIN32
    GTEST_SKIP() << "30 000 fichiers prennent près de trois minutes sous Wine";
#endif
    // 29,999 small files, then the game: the game is entry 30,001 counting the folder.
    const fs::path dossier = cheminFixtureJeu(pc(), "E/Gros");
    fs::create_directories(dossier);
    for (int i = 0; i < 29'999; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof(nom), "a%05d.txt", i);
        std::ofstream{dossier / nom};
    }
    fichier("E/Gros/b.exe", 70'000);
    EXPECT_EQ(exePrincipal("E:\\Gros"), "");
    fs::remove(dossier / "a00000.txt");
    EXPECT_EQ(exePrincipal("E:\\Gros"), "E:\\Gros\\b.exe");
}

TEST_F(Detection, ExePrincipalNEntreJamaisDansUnLien) {
    fichier("E/Ailleurs/jeu.exe", 9'000'000);
    fichier("E/Jeu/petit.exe", 70'000);
    std::error_code erreur;
    fs::create_directory_symlink(cheminFixtureJeu(pc(), "E/Ailleurs"),
                                 cheminFixtureJeu(pc(), "E/Jeu/lien"), erreur);
    // Under Wine links are the Windows backend tests' (the D: tree).
    if (erreur) GTEST_SKIP() << "pas de lien symbolique ici";
    EXPECT_EQ(exePrincipal("E:\\Jeu"), "E:\\Jeu\\petit.exe");
    EXPECT_EQ(exePrincipal("E:\\Jeu\\lien"), "");
}
}  // namespace
