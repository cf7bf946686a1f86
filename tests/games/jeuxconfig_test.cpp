#include "games/jeuxconfig.h"

#include "core/donnees.h"
#include "games/reglages_jeu.h"
#include "jeux_demo.h"
#include "lire_fichier.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

const std::string texteLancer =
    "lance le jeu une fois pour qu'il crée son fichier de réglages, puis réessaie";
const std::string texteEcrire =
    "impossible d'écrire les réglages du jeu (fichier en lecture seule ?)";
const std::string texteInconnu =
    "aucun réglage connu dans le fichier du jeu (format inattendu) : rien n'a été changé";
const std::string texteLien =
    "un fichier de réglages du jeu est atteint par un lien : rien n'a été changé";
const std::string illisibleJeu = "sauvegarde illisible dans Vellumtide.json : rien n'a été remis";

std::string steam(const std::string& suite) {
    return "C:\\Program Files (x86)\\Steam\\steamapps\\common\\" + suite;
}

struct Recette {
    const char* nom;
    std::string exe;
    std::vector<std::string> fichiers;  // fixture paths
};

const std::string videoCs2 = "C/Program Files (x86)/Steam/userdata/%s/730/local/cfg/cs2_video.txt";
const std::string r6 = "%USERPROFILE%/Documents/My Games/Rainbow Six - Siege/";
const std::string autoexec =
    "C/Program Files (x86)/Steam/steamapps/common/GarrysMod/garrysmod/cfg/autoexec.cfg";

std::string utilisateur(const std::string& id) {
    auto chemin = videoCs2;
    chemin.replace(chemin.find("%s"), 2, id);
    return chemin;
}

const std::vector<Recette>& recettes() {
    static const std::vector<Recette> liste = {
        {"Fortnite",
         "C:\\Program Files\\Epic Games\\Fortnite\\FortniteGame\\Binaries\\Win64\\"
         "FortniteClient-Win64-Shipping.exe",
         {"%LOCALAPPDATA%/FortniteGame/Saved/Config/WindowsClient/GameUserSettings.ini"}},
        {"Apex Legends",
         steam("Apex Legends\\r5apex.exe"),
         {"%USERPROFILE%/Saved Games/Respawn/Apex/local/videoconfig.txt"}},
        {"Counter-Strike 2",
         steam("Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe"),
         {utilisateur("11111111"), utilisateur("22222222")}},
        {"Rainbow Six Siege",
         "C:\\Ubisoft\\RainbowSix.exe",
         {r6 + "2f1b3c4d-aaaa-4bbb-8ccc-111111111111/GameSettings.ini",
          r6 + "9e8d7c6b-dddd-4eee-8fff-222222222222/GameSettings.ini"}},
        {"PUBG",
         "D:\\PUBG\\TslGame\\Binaries\\Win64\\TslGame.exe",
         {"%LOCALAPPDATA%/TslGame/Saved/Config/WindowsNoEditor/GameUserSettings.ini"}},
        {"The Finals",
         "D:\\THE FINALS\\Discovery.exe",
         {"%LOCALAPPDATA%/Discovery/Saved/Config/WindowsClient/GameUserSettings.ini"}},
        {"Marvel Rivals",
         "D:\\MarvelRivals\\Marvel-Win64-Shipping.exe",
         {"%LOCALAPPDATA%/Marvel/Saved/Config/Windows/GameUserSettings.ini"}},
        {"Garry's Mod", steam("GarrysMod\\bin\\win64\\gmod.exe"), {autoexec}},
        {"Rocket League",
         "D:\\rocketleague\\Binaries\\Win64\\RocketLeague.exe",
         {"%USERPROFILE%/Documents/My Games/Rocket League/TAGame/Config/TASystemSettings.ini"}},
        {"GTA V",
         "D:\\GTA V\\GTA5.exe",
         {"%USERPROFILE%/Documents/Rockstar Games/GTA V/settings.xml"}},
    };
    return liste;
}

std::string crlf(const std::string& t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' && (i == 0 || t[i - 1] != '\r')) s += '\r';
        s += t[i];
    }
    return s;
}

std::string sansFinDeLigne(std::string t) {
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

std::string utf16(const std::string& t) {
    std::string s = "\xFF\xFE";
    for (char c : t) {
        s += c;
        s += '\0';
    }
    return s;
}

struct Variante {
    const char* nom;
    std::function<std::optional<std::string>(const std::string&)> contenu;  // none: no file
    bool lectureSeule = false;
};

const Variante variantes[] = {
    {"telle quelle", [](const std::string& t) { return t; }},
    {"CRLF", crlf},
    {"sans fin de ligne", sansFinDeLigne},
    {"UTF-16LE", utf16},
    {"octets hors UTF-8", [](const std::string& t) { return t + "\xE9t\xE9 \xFF\n"; }},
    {"lecture seule", [](const std::string& t) { return t; }, true},
    {"absent", [](const std::string&) { return std::nullopt; }},
};

// What applying gives: success, or the error text.
std::string attendu(const Recette& r, const Variante& v) {
    const bool gmod = r.fichiers.front() == autoexec;
    if (v.lectureSeule) return texteEcrire;
    if (std::string(v.nom) == "absent") return gmod ? "" : texteLancer;
    if (std::string(v.nom) == "UTF-16LE" && !gmod) return texteInconnu;
    return "";
}

class ConfigJeu : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        ASSERT_FALSE(installerJeuxDemo(pc()));
        chargerDonnees();
    }

    fs::path local(const std::string& fixture) { return cheminFixtureJeu(pc(), fixture); }

    std::optional<std::string> lire(const std::string& fixture) {
        return lireFichier(local(fixture).string());
    }

    void poser(const std::string& fixture, const std::optional<std::string>& contenu,
               bool lectureSeule = false) {
        const auto chemin = local(fixture);
        std::error_code e;
        fs::permissions(chemin, fs::perms::owner_write, fs::perm_options::add, e);
        fs::remove(chemin, e);
        if (!contenu) return;
        std::ofstream(chemin, std::ios::binary) << *contenu;
        if (lectureSeule) {
            fs::permissions(
                chemin, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove);
        }
    }

    reglageConfigJeu reglage(const Recette& r) {
        auto cfg = configPourJeu(r.nom, r.exe, false, 0);
        EXPECT_TRUE(cfg) << r.nom;
        return reglageConfigJeu(Jeu{r.nom, r.exe, false, 0}, cfg.value_or(configJeu{}));
    }

    // The data file on disk reads whole, and the next run works from what it holds.
    void relireDonnees() {
        const auto texte = lireFichier(cheminDonnees());
        ASSERT_TRUE(texte);
        EXPECT_TRUE(decoderDonnees(*texte).propre);
        chargerDonnees();
    }
};

TEST_F(ConfigJeu, AllerRetourOctetPourOctetSurChaqueVariante) {
    for (const auto& r : recettes()) {
        std::map<std::string, std::string> origine;
        for (const auto& f : r.fichiers) origine[f] = lire(f).value_or("exec perso.cfg\n");
        for (const auto& v : variantes) {
            const std::string cas = std::string(r.nom) + " / " + v.nom;
            std::map<std::string, std::optional<std::string>> depart;
            for (const auto& f : r.fichiers) {
                depart[f] = v.contenu(origine[f]);
                poser(f, depart[f], v.lectureSeule);
            }
            auto reglageJeu = reglage(r);
            const auto erreur = reglageJeu.Appliquer();
            EXPECT_EQ(erreur ? erreur->texte : "", attendu(r, v)) << cas;
            if (!erreur) {
                EXPECT_TRUE(reglageJeu.EstActif()) << cas;
                for (const auto& f : r.fichiers) EXPECT_NE(lire(f), depart[f]) << cas << " " << f;
                relireDonnees();
                EXPECT_FALSE(reglage(r).Appliquer()) << cas;
                EXPECT_FALSE(reglage(r).Annuler()) << cas;
            }
            EXPECT_FALSE(aSauvegarde(reglageJeu.id())) << cas;
            for (const auto& f : r.fichiers) EXPECT_EQ(lire(f), depart[f]) << cas << " " << f;
        }
        for (const auto& f : r.fichiers) poser(f, origine[f]);
    }
}

TEST_F(ConfigJeu, ValeursEcrites) {
    const auto& fortnite = recettes()[0];
    ASSERT_FALSE(reglage(fortnite).Appliquer());
    const auto ue = lire(fortnite.fichiers[0]).value_or("");
    for (const char* ligne :
         {"sg.ShadowQuality=0\r\n", "sg.EffectsQuality=Epic\r\n", "sg.ViewDistanceQuality=0\r\n",
          "bUseVSync=False\r\n", "bShowGrass=False\r\n", "sg.ResolutionQuality=100.000000\r\n"}) {
        EXPECT_NE(ue.find(ligne), std::string::npos) << ligne;
    }
    const auto& gta = recettes()[9];
    ASSERT_FALSE(reglage(gta).Appliquer());
    const auto xml = lire(gta.fichiers[0]).value_or("");
    for (const char* element :
         {"<MotionBlurStrength value=\"0.000000\" />", "<DoF value=\"false\" />",
          "<version value=\"27\" />", "<MSAA value=\"0\" />"}) {
        EXPECT_NE(xml.find(element), std::string::npos) << element;
    }
    const auto& apex = recettes()[1];
    ASSERT_FALSE(reglage(apex).Appliquer());
    const auto kv = lire(apex.fichiers[0]).value_or("");
    EXPECT_NE(kv.find("\t\"setting.cl_ragdoll_maxcount\"\t\t\"0\"\n"), std::string::npos);
    EXPECT_NE(kv.find("\t\"setting.defaultres\"\t\t\"2560\"\n"), std::string::npos);
    const auto& gmod = recettes()[7];
    ASSERT_FALSE(reglage(gmod).Appliquer());
    const auto bloc = lire(gmod.fichiers[0]).value_or("");
    EXPECT_TRUE(
        bloc.starts_with("// --- Vellumtide : réglages graphiques au minimum ---\r\n"
                         "mat_queue_mode 2\r\n"));
    EXPECT_TRUE(bloc.ends_with("mat_vsync 0\r\n// --- fin Vellumtide ---\r\n"));
}

// Any executable of the row blocks the files, not only the game's own.
TEST_F(ConfigJeu, JeuOuvertBloque) {
    const auto& apex = recettes()[1];
    ASSERT_FALSE(reglage(apex).Appliquer());
    pc().processus().definirProcessus({"explorer.exe", "R5Apex_DX12.exe"});
    EXPECT_EQ(reglage(apex).Annuler()->texte,
              "ferme le jeu avant de remettre ses réglages graphiques");
    EXPECT_EQ(reglage(apex).Appliquer()->texte,
              "ferme le jeu avant de changer ses réglages graphiques");
    // Optimise-all then asks to close either edition, rather than calling it refused.
    EXPECT_TRUE(jeuOuvert(Jeu{"Apex", steam("Apex Legends\\r5apex_dx12.exe"), false, 0}));
    EXPECT_TRUE(jeuOuvert(Jeu{"Apex", steam("Apex Legends\\r5apex.exe"), false, 0}));
    EXPECT_FALSE(jeuOuvert(
        Jeu{"CS2", steam("Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe"), false, 0}));
    pc().processus().definirProcessus({"FortniteClient-Win64-Shipping_EAC.exe"});
    EXPECT_EQ(reglage(recettes()[0]).Appliquer()->texte,
              "ferme le jeu avant de changer ses réglages graphiques");
}

// A second Steam user appears after the first apply: the next apply backs its file up too.
TEST_F(ConfigJeu, FichierApparuApresLaPremiereApplication) {
    const auto& r = recettes()[2];
    const auto second = lire(r.fichiers[1]);
    poser(r.fichiers[1], std::nullopt);
    const auto premier = lire(r.fichiers[0]);
    ASSERT_FALSE(reglage(r).Appliquer());
    poser(r.fichiers[1], second);
    ASSERT_FALSE(reglage(r).Appliquer());
    ASSERT_FALSE(reglage(r).Annuler());
    EXPECT_EQ(lire(r.fichiers[0]), premier);
    EXPECT_EQ(lire(r.fichiers[1]), second);
}

TEST_F(ConfigJeu, EchecDeSuppressionGardeLaSauvegarde) {
    const auto& r = recettes()[7];
    auto gmod = reglage(r);
    ASSERT_FALSE(gmod.Appliquer());
    poser(r.fichiers[0], std::nullopt);
    fs::create_directory(local(r.fichiers[0]));
    EXPECT_EQ(gmod.Annuler()->texte, "impossible de remettre les réglages du jeu");
    EXPECT_TRUE(aSauvegarde(gmod.id()));
    fs::remove(local(r.fichiers[0]));
    EXPECT_FALSE(gmod.Annuler());
    EXPECT_FALSE(aSauvegarde(gmod.id()));
}

TEST_F(ConfigJeu, JamaisParUnLien) {
    const auto& r = recettes()[3];
    const auto profil = local(r6 + "9e8d7c6b-dddd-4eee-8fff-222222222222");
    const auto ailleurs = local("E/Ailleurs");
    fs::create_directories(ailleurs.parent_path());
    fs::rename(profil, ailleurs);
    std::error_code erreur;
    fs::create_directory_symlink(ailleurs, profil, erreur);
    if (erreur) GTEST_SKIP() << "pas de lien symbolique ici";
    // The linked profile is never expanded; a link higher up is refused outright.
    const auto avant = lire(r.fichiers[0]);
    ASSERT_FALSE(reglage(r).Appliquer());
    ASSERT_FALSE(reglage(r).Annuler());
    EXPECT_EQ(lire(r.fichiers[0]), avant);
    const auto jeux = local("%USERPROFILE%/Documents/My Games");
    fs::rename(jeux, local("E/MyGames"));
    fs::create_directory_symlink(local("E/MyGames"), jeux);
    EXPECT_EQ(reglage(r).Appliquer()->texte, texteLien);
    EXPECT_EQ(lire(r.fichiers[0]), avant);
}

// The data file is the user's to edit: undo writes only where the recipe itself writes.
TEST_F(ConfigJeu, SauvegardeHorsRecetteRefusee) {
    const auto& r = recettes()[1];
    auto apex = reglage(r);
    const std::string dehors = "C:\\Windows\\System32\\drivers\\etc\\hosts";
    for (const json& piege : {json{{dehors, "x"}}, json{{"\\tmp\\..\\hosts", "x"}},
                              json{{apex.Info().ID, 1}}, json::array()}) {
        ASSERT_FALSE(remplacerSauvegardeJson(apex.id(), piege));
        EXPECT_EQ(apex.Annuler()->texte, illisibleJeu) << piege.dump();
        EXPECT_EQ(apex.Appliquer()->texte, illisibleJeu) << piege.dump();
        EXPECT_TRUE(aSauvegarde(apex.id()));
    }
}

TEST_F(ConfigJeu, RetrouveDepuisSaSauvegarde) {
    const auto& r = recettes()[2];
    const auto avant = lire(r.fichiers[0]);
    ASSERT_FALSE(reglage(r).Appliquer());
    auto depuisId = reglageDeSauvegarde(reglage(r).id());
    ASSERT_TRUE(depuisId);
    EXPECT_TRUE(depuisId->EstActif());
    ASSERT_FALSE(depuisId->Annuler());
    EXPECT_EQ(lire(r.fichiers[0]), avant);
    EXPECT_FALSE(reglageDeSauvegarde("jeu-gfx:c:\\jeux\\inconnu.exe"));
    EXPECT_FALSE(reglageDeSauvegarde("jeu-gfx:cs2.exe"));
}

TEST_F(ConfigJeu, SansRecette) {
    EXPECT_FALSE(configPourJeu("Valheim", steam("Valheim\\valheim.exe"), false, 0));
    // Garry's Mod without its "garrysmod\cfg" folder has none.
    EXPECT_FALSE(configPourJeu("Garry's Mod", "D:\\Ailleurs\\gmod.exe", false, 0));
}
}  // namespace
