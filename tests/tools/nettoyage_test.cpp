// Disk cleanup on the simulated PC: the age rule, files that cannot go, one folder reached
// under several names walked once, links never followed, the recycle bin freeing only what
// it really freed, and each browser cache layout.
#include "tools/nettoyage.h"

#include "chemin_natif.h"
#include "test_pc.h"
#include "tools/dossiers_nettoyage.h"

#include <filesystem>
#include <fstream>
#include <functional>

// gtest prints a result through this when a comparison fails.
void PrintTo(const resultatAnalyse& r, std::ostream* os) {
    *os << r.nb << " fichiers, " << r.taille;
}

namespace {
namespace fs = std::filesystem;
// 2026-12-16 00:00:00 UTC.
constexpr std::int64_t maintenant = 1797379200;
constexpr std::int64_t heure = 3600;
constexpr std::int64_t jour = 24 * heure;

const std::string local = R"(C:\Users\joueur\AppData\Local)";
const std::string itinerant = R"(C:\Users\joueur\AppData\Roaming)";
const std::string chrome = local + R"(\Google\Chrome\User Data)";
const std::string sentinelle = R"(C:\Sentinelle)";

class Nettoyage;

struct Cas {
    const char* nom;
    std::function<void(Nettoyage&)> preparer;
    const char* categorie;
    resultatAnalyse mesure;
    resultatAnalyse libere;
    std::vector<std::string> restent;
    std::vector<std::string> partent;
};

class Nettoyage : public TestPC, public ::testing::WithParamInterface<Cas> {
  public:
    PCSimule& simule() { return pc(); }

    void SetUp() override {
        TestPC::SetUp();
        auto& s = pc().systeme();
        s.definirHeureUnix(maintenant);
        s.definirVariable("SystemRoot", R"(C:\Windows)");
        s.definirVariable("USERPROFILE", R"(C:\Users\joueur)");
        s.definirVariable("LOCALAPPDATA", local);
        s.definirVariable("APPDATA", itinerant);
        s.definirVariable("ProgramData", R"(C:\ProgramData)");
        s.definirVariable("TEMP", local + R"(\Temp)");
        s.definirVariable("TMP", local + R"(\Temp)");
        for (const auto* racine : {R"(C:\Windows\Temp)", R"(C:\Users\joueur\AppData\Local\Temp)"}) {
            fs::create_directories(natif(racine));
        }
        fichier(sentinelle + R"(\a.txt)", 11, 30 * jour);
        fichier(sentinelle + R"(\sous\b.txt)", 13, 30 * jour);
        fs::create_directories(natif(sentinelle + R"(\sous\vide)"));
    }

    fs::path natif(const std::string& chemin) { return cheminNatif(pc().fichiers().local(chemin)); }

    static fs::file_time_type date(std::int64_t age) {
        return std::chrono::file_clock::from_sys(
            std::chrono::sys_seconds(std::chrono::seconds(maintenant - age)));
    }

    void fichier(const std::string& chemin, int octets, std::int64_t age) {
        fs::create_directories(natif(chemin).parent_path());
        std::ofstream(natif(chemin), std::ios::binary) << std::string(octets, 'x');
        fs::last_write_time(natif(chemin), date(age));
    }

    // Where a folder's date cannot be set (MinGW's library under Wine), the case is skipped.
    void dossier(const std::string& chemin, std::int64_t age) {
        fs::create_directories(natif(chemin));
        std::error_code erreur;
        fs::last_write_time(natif(chemin), date(age), erreur);
        sansDates_ = sansDates_ || erreur;
    }

    // Where links cannot be made (Wine), the case is skipped.
    void lien(const std::string& chemin, const std::string& cible) {
        fs::create_directories(natif(chemin).parent_path());
        std::error_code erreur;
        fs::create_symlink(natif(cible), natif(chemin), erreur);
        sansLiens_ = sansLiens_ || erreur;
    }
    bool sansLiens() const { return sansLiens_; }
    bool sansDates() const { return sansDates_; }

    const CategorieNettoyage& categorie(const std::string& id) {
        for (const auto& c : categories_) {
            if (c.ID == id) return c;
        }
        throw std::logic_error("catégorie inconnue " + id);
    }

    void sentinelleIntacte() {
        EXPECT_EQ(fs::file_size(natif(sentinelle + R"(\a.txt)")), 11u);
        EXPECT_EQ(fs::file_size(natif(sentinelle + R"(\sous\b.txt)")), 13u);
        EXPECT_TRUE(fs::is_directory(natif(sentinelle + R"(\sous\vide)")));
    }

  private:
    std::vector<CategorieNettoyage> categories_ = categoriesNettoyage();
    bool sansLiens_ = false;
    bool sansDates_ = false;
};

TEST_P(Nettoyage, MesureNettoieEtLaisseLeReste) {
    const Cas& casNettoyage = GetParam();
    casNettoyage.preparer(*this);
    if (sansLiens()) GTEST_SKIP() << "pas de lien symbolique ici";
    if (sansDates()) GTEST_SKIP() << "pas de date de dossier ici";
    const auto& c = categorie(casNettoyage.categorie);
    EXPECT_EQ(traiter(c, false), casNettoyage.mesure);
    EXPECT_EQ(traiter(c, false), casNettoyage.mesure) << "mesurer ne change rien";
    EXPECT_EQ(traiter(c, true), casNettoyage.libere);
    for (const auto& chemin : casNettoyage.restent) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(natif(chemin)))) << chemin << " doit rester";
    }
    for (const auto& chemin : casNettoyage.partent) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(natif(chemin)))) << chemin << " doit partir";
    }
    sentinelleIntacte();
}

const std::string temp = local + R"(\Temp)";
const std::string windowsTemp = R"(C:\Windows\Temp)";
const std::string d3d = local + R"(\D3DSCache)";

const Cas casNettoyage[] = {
    {"ageTemporaires",
     [](Nettoyage& n) {
         n.fichier(temp + R"(\vieux.tmp)", 100, 3 * jour);
         n.fichier(temp + R"(\recent.tmp)", 50, 3 * heure);
         n.fichier(temp + R"(\limite.tmp)", 7, jour - 60);
         n.fichier(temp + R"(\futur.tmp)", 9, -jour);
         n.fichier(windowsTemp + R"(\ancien\setup.log)", 40, 2 * jour);
     },
     "temp",
     {2, 140},
     {2, 140},
     {temp + R"(\recent.tmp)", temp + R"(\limite.tmp)", temp + R"(\futur.tmp)", temp},
     {temp + R"(\vieux.tmp)", windowsTemp + R"(\ancien\setup.log)"}},
    {"limiteDeSeptJours",
     [](Nettoyage& n) {
         const std::string telechargements = R"(C:\Windows\SoftwareDistribution\Download)";
         n.fichier(telechargements + R"(\dessus.cab)", 10, 7 * jour + 60);
         n.fichier(telechargements + R"(\dessous.cab)", 20, 7 * jour - 60);
         n.fichier(R"(C:\Windows\Logs\CBS\CBS.log)", 30, 8 * jour);
         n.fichier(R"(C:\Windows\Panther\setupact.log)", 5, 6 * jour);
     },
     "maj",
     {1, 10},
     {1, 10},
     {R"(C:\Windows\SoftwareDistribution\Download\dessous.cab)", R"(C:\Windows\Logs\CBS\CBS.log)"},
     {R"(C:\Windows\SoftwareDistribution\Download\dessus.cab)"}},
    {"journaux",
     [](Nettoyage& n) {
         n.fichier(R"(C:\Windows\Logs\CBS\CBS.log)", 30, 8 * jour);
         n.fichier(R"(C:\Windows\Logs\DISM\dism.log)", 3, 8 * jour);
         n.fichier(R"(C:\Windows\Panther\setupact.log)", 5, 6 * jour);
         n.fichier(R"(C:\Windows\Minidump\1.dmp)", 100, 10 * jour);
         n.fichier(R"(C:\ProgramData\Microsoft\Windows\WER\Temp\x.xml)", 2, 9 * jour);
     },
     "journaux",
     {4, 135},
     {4, 135},
     {R"(C:\Windows\Panther\setupact.log)"},
     {R"(C:\Windows\Minidump\1.dmp)"}},
    {"fichierVerrouilleEtLectureSeule",
     [](Nettoyage& n) {
         const std::string cache = chrome + R"(\Default\Cache\Cache_Data)";
         n.fichier(cache + R"(\libre)", 10, 0);
         n.fichier(cache + R"(\tenu)", 20, 0);
         n.fichier(cache + R"(\protege)", 40, 0);
         n.simule().fichiers().verrouiller(cache + R"(\tenu)");
         fs::permissions(n.natif(cache + R"(\protege)"), fs::perms::owner_write,
                         fs::perm_options::remove);
     },
     "navigateurs",
     {3, 70},
     {1, 10},
     {chrome + R"(\Default\Cache\Cache_Data\tenu)",
      chrome + R"(\Default\Cache\Cache_Data\protege)"},
     {chrome + R"(\Default\Cache\Cache_Data\libre)"}},
    {"memeDossierEnAutreCasse",
     [](Nettoyage& n) {
         n.simule().systeme().definirVariable("TMP", R"(C:\WINDOWS\TEMP)");
         n.fichier(windowsTemp + R"(\vieux.tmp)", 100, 3 * jour);
     },
     "temp",
     {1, 100},
     {1, 100},
     {},
     {windowsTemp + R"(\vieux.tmp)"}},
    {"memeDossierAvecSeparateurFinal",
     [](Nettoyage& n) {
         n.simule().systeme().definirVariable("TMP", windowsTemp + "\\");
         n.simule().systeme().definirVariable("SystemRoot", R"(C:\Windows\)");
         n.fichier(windowsTemp + R"(\vieux.tmp)", 100, 3 * jour);
     },
     "temp",
     {1, 100},
     {1, 100},
     {},
     {}},
    {"memeDossierParSonNomCourt",
     [](Nettoyage& n) {
         n.simule().fichiers().definirNomCourt(R"(C:\WINDOW~1)", R"(C:\Windows)");
         n.simule().systeme().definirVariable("SystemRoot", R"(C:\WINDOW~1)");
         n.simule().systeme().definirVariable("TMP", windowsTemp);
         n.fichier(windowsTemp + R"(\vieux.tmp)", 100, 3 * jour);
     },
     "temp",
     {1, 100},
     {1, 100},
     {},
     {}},
    {"temporaireQuiNEnEstPas",
     [](Nettoyage& n) {
         n.simule().systeme().definirVariable("TMP", "");
         n.simule().systeme().definirVariable("TEMP", "");
         n.fichier(R"(C:\Users\joueur\Documents\rapport.docx)", 500, 30 * jour);
         n.fichier(windowsTemp + R"(\vieux.tmp)", 100, 3 * jour);
     },
     "temp",
     {1, 100},
     {1, 100},
     {R"(C:\Users\joueur\Documents\rapport.docx)"},
     {}},
    {"racineQuiEstUnLien",
     [](Nettoyage& n) { n.lien(d3d, sentinelle); },
     "shaders",
     {0, 0},
     {0, 0},
     {d3d},
     {}},
    {"lienDansLaCategorie",
     [](Nettoyage& n) {
         n.fichier(d3d + R"(\vrai.bin)", 8, 0);
         n.lien(d3d + R"(\jonction)", sentinelle);
         n.lien(d3d + R"(\sous\fichier-lien)", sentinelle + R"(\a.txt)");
     },
     "shaders",
     {1, 8},
     {1, 8},
     {d3d + R"(\jonction)", d3d + R"(\sous\fichier-lien)"},
     {d3d + R"(\vrai.bin)"}},
    {"profilQuiEstUnLien",
     [](Nettoyage& n) {
         n.fichier(sentinelle + R"(\Code Cache\c.bin)", 17, 30 * jour);
         n.lien(chrome + R"(\Profile 9)", sentinelle);
     },
     "navigateurs",
     {0, 0},
     {0, 0},
     {sentinelle + R"(\Code Cache\c.bin)"},
     {}},
    {"sousDossierVideAncien",
     [](Nettoyage& n) {
         n.dossier(temp + R"(\vide-ancien)", 3 * jour);
         n.dossier(temp + R"(\vide-recent)", heure);
         n.dossier(temp, 3 * jour);
     },
     "temp",
     {0, 0},
     {0, 0},
     {temp + R"(\vide-recent)", temp, windowsTemp},
     {temp + R"(\vide-ancien)"}},
    {"profilSansGPUCache",
     [](Nettoyage& n) {
         n.fichier(chrome + R"(\Default\Cache\Cache_Data\f_1)", 1, 0);
         n.fichier(chrome + R"(\Default\Code Cache\js\i)", 2, 0);
         n.fichier(chrome + R"(\Default\GPUCache\data_0)", 4, 0);
         n.fichier(chrome + R"(\Profile 1\Code Cache\wasm\i)", 8, 0);
         n.fichier(chrome + R"(\Profile 1\Cookies)", 16, 0);
         n.fichier(chrome + R"(\GPUCache\data_1)", 32, 0);
         n.fichier(chrome + R"(\Local State)", 64, 0);
     },
     "navigateurs",
     {5, 47},
     {5, 47},
     {chrome + R"(\Profile 1\Cookies)", chrome + R"(\Local State)"},
     {chrome + R"(\Profile 1\Code Cache\wasm\i)"}},
    {"autresNavigateursEtFirefox",
     [](Nettoyage& n) {
         n.fichier(local + R"(\Microsoft\Edge\User Data\Default\Cache\Cache_Data\e)", 1, 0);
         n.fichier(local + R"(\BraveSoftware\Brave-Browser\User Data\Default\GPUCache\b)", 2, 0);
         n.fichier(itinerant + R"(\Opera Software\Opera GX Stable\Cache\Cache_Data\o)", 4, 0);
         n.fichier(local + R"(\Mozilla\Firefox\Profiles\ab.default\cache2\entries\f)", 8, 0);
         n.fichier(local + R"(\Mozilla\Firefox\Profiles\ab.default\places.sqlite)", 16, 0);
     },
     "navigateurs",
     {4, 15},
     {4, 15},
     {local + R"(\Mozilla\Firefox\Profiles\ab.default\places.sqlite)"},
     {}},
    {"discordEtSteam",
     [](Nettoyage& n) {
         n.fichier(itinerant + R"(\discord\Cache\Cache_Data\d)", 1, 0);
         n.fichier(itinerant + R"(\discord\Code Cache\js\c)", 2, 0);
         n.fichier(itinerant + R"(\discord\GPUCache\g)", 4, 0);
         n.fichier(itinerant + R"(\discord\Local Storage\l)", 128, 0);
         n.fichier(local + R"(\Steam\htmlcache\Cache\s)", 8, 0);
         n.fichier(local + R"(\Steam\htmlcache\Code Cache\s)", 16, 0);
         n.fichier(local + R"(\Steam\htmlcache\GPUCache\s)", 32, 0);
     },
     "discord",
     {6, 63},
     {6, 63},
     {itinerant + R"(\discord\Local Storage\l)"},
     {}},
    {"rapportsEtShaders",
     [](Nettoyage& n) {
         n.fichier(R"(C:\ProgramData\Microsoft\Windows\WER\ReportArchive\r\Report.wer)", 1, 0);
         n.fichier(R"(C:\ProgramData\Microsoft\Windows\WER\ReportQueue\q\Report.wer)", 2, 0);
         n.fichier(local + R"(\CrashDumps\jeu.exe.1234.dmp)", 4, 0);
     },
     "rapports",
     {3, 7},
     {3, 7},
     {},
     {local + R"(\CrashDumps\jeu.exe.1234.dmp)"}},
};

INSTANTIATE_TEST_SUITE_P(Cas, Nettoyage, ::testing::ValuesIn(casNettoyage),
                         [](const auto& p) { return std::string(p.param.nom); });

class Corbeille : public TestPC {};

TEST_F(Corbeille, LiberePlaceMesureeApresLeVidage) {
    const auto corbeille = categoriesNettoyage().back();
    ASSERT_EQ(corbeille.ID, "corbeille");
    struct {
        const char* nom;
        std::optional<ContenuCorbeille> contenu;
        bool refus;
        resultatAnalyse mesure, libere;
    } const table[] = {
        {"deux éléments", ContenuCorbeille{2, 300}, false, {2, 300}, {2, 300}},
        {"déjà vide", ContenuCorbeille{}, false, {0, 0}, {0, 0}},
        {"vidage refusé", ContenuCorbeille{2, 300}, true, {2, 300}, {0, 0}},
        {"requête en échec", std::nullopt, false, {0, 0}, {0, 0}},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.nom);
        pc().shell().definirCorbeille(t.contenu);
        pc().shell().refuserVidage(t.refus);
        EXPECT_EQ(traiter(corbeille, false), t.mesure);
        EXPECT_EQ(traiter(corbeille, true), t.libere);
    }
}

TEST(DossiersUniques, CourtsRelatifsEtDoublons) {
    EXPECT_EQ(
        dossiersUniques({R"(C:\)", R"(\Temp)", "Temp", R"(C:\Windows\Temp)", R"(c:\windows\TEMP)",
                         R"(\\serveur\partage\x)", R"(D:\Jeux)"}),
        (std::vector<std::string>{R"(C:\Windows\Temp)", R"(\\serveur\partage\x)", R"(D:\Jeux)"}));
    // A TEMP the user points inside the system's Temp folder: one walk, one count.
    EXPECT_EQ(dossiersUniques({R"(C:\Windows\Temp\Moi\Temp)", R"(C:\Windows\TEMP\)",
                               R"(C:\Windows\Temporaire)", R"(C:\Windows\Temp2)"}),
              (std::vector<std::string>{R"(C:\Windows\TEMP\)", R"(C:\Windows\Temporaire)",
                                        R"(C:\Windows\Temp2)"}));
}

TEST(CategoriesNettoyage, OrdreEtAges) {
    const auto categories = categoriesNettoyage();
    std::vector<std::string> ids;
    for (const auto& c : categories) ids.push_back(c.ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"temp", "maj", "shaders", "rapports", "navigateurs",
                                             "discord", "journaux", "corbeille"}));
    EXPECT_EQ(categories[0].ageMin, std::chrono::hours(24));
    EXPECT_EQ(categories[1].ageMin, std::chrono::hours(24 * 7));
    EXPECT_EQ(categories[6].ageMin, std::chrono::hours(24 * 7));
    const auto etat = etatNettoyageInitial();
    for (const auto& c : categories) EXPECT_EQ(etat.selection.at(c.ID), c.ID != "shaders");
}
}  // namespace
