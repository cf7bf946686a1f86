// Disk cleanup on the real file system under Wine: a tree of every category's layout with
// real ages, locked and read-only files, links planted by planter-nettoyage.sh into a
// sentinel tree, and the Recycle Bin. Every category is measured, then cleaned: the sentinel
// must not change by one byte and exactly the expected files must be left.
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"
#include "tools/nettoyage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

// gtest prints a result through this when a comparison fails.
void PrintTo(const resultatAnalyse& r, std::ostream* os) {
    *os << r.nb << " fichiers, " << r.taille;
}

namespace {
const std::string racine = R"(C:\vellumtide-nettoyage)";
constexpr std::int64_t heure = 3600;
constexpr std::int64_t jour = 24 * heure;
constexpr std::int64_t futur = -jour;

// Part: measured and deleted. Reste: neither. Tenu: measured, but the clean cannot delete it.
enum Sort { Part, Reste, Tenu };
enum Etat { Normal, LectureSeule, Verrouille };

struct Cas {
    const char* categorie;
    const char* chemin;  // under `racine`
    int octets;
    std::int64_t age;
    Sort sort;
    Etat etat = Normal;
};

// Ages stand a quarter of an hour off each limit: the test takes seconds, not minutes.
constexpr std::int64_t marge = 15 * 60;
const Cas casNettoyage[] = {
    {"temp", R"(Local\Temp\vieux.tmp)", 100, jour + marge, Part},
    {"temp", R"(Local\Temp\jeune.tmp)", 101, jour - marge, Reste},
    {"temp", R"(Local\Temp\futur.tmp)", 102, futur, Reste},
    {"temp", R"(Local\Temp\lecture-seule.tmp)", 103, 2 * jour, Tenu, LectureSeule},
    {"temp", R"(Local\Temp\ouvert.tmp)", 104, 2 * jour, Tenu, Verrouille},
    {"temp", R"(Windows\Temp\installation\ancien.log)", 105, 30 * heure, Part},
    {"maj", R"(Windows\SoftwareDistribution\Download\a1\vieux.cab)", 200, 7 * jour + marge, Part},
    {"maj", R"(Windows\SoftwareDistribution\Download\a1\jeune.cab)", 201, 7 * jour - marge, Reste},
    {"shaders", R"(Local\NVIDIA\DXCache\a.bin)", 300, 0, Part},
    {"shaders", R"(Local\NVIDIA\GLCache\futur.bin)", 301, futur, Part},
    {"shaders", R"(Local\AMD\DxCache\x.bin)", 302, 0, Part},
    {"shaders", R"(Local\AMD\DxcCache\y.bin)", 303, jour, Part},
    {"shaders", R"(Local\AMD\GLCache\z.bin)", 304, 0, Part},
    {"rapports", R"(ProgramData\Microsoft\Windows\WER\ReportArchive\r1\Report.wer)", 400, 0, Part},
    {"rapports", R"(ProgramData\Microsoft\Windows\WER\ReportQueue\q1\Report.wer)", 401, 0, Part},
    {"rapports", R"(Local\CrashDumps\jeu.exe.4242.dmp)", 402, 0, Part},
    {"navigateurs", R"(Local\Google\Chrome\User Data\Default\Cache\Cache_Data\f_000001)", 500, 0,
     Part},
    {"navigateurs", R"(Local\Google\Chrome\User Data\Default\Cache\Cache_Data\ouvert)", 501, 0,
     Tenu, Verrouille},
    {"navigateurs", R"(Local\Google\Chrome\User Data\Default\Code Cache\js\index)", 502, 0, Part},
    {"navigateurs", R"(Local\Google\Chrome\User Data\Default\GPUCache\data_0)", 503, 0, Part},
    {"navigateurs", R"(Local\Google\Chrome\User Data\Default\Cookies)", 504, 0, Reste},
    {"navigateurs", R"(Local\Google\Chrome\User Data\Profile 1\Code Cache\wasm\i)", 505, 0, Part},
    {"navigateurs", R"(Local\Google\Chrome\User Data\GPUCache\data_1)", 506, 0, Part},
    {"navigateurs", R"(Local\Microsoft\Edge\User Data\Default\Cache\Cache_Data\e)", 507, 0, Part},
    {"navigateurs", R"(Local\BraveSoftware\Brave-Browser\User Data\Default\GPUCache\b)", 508, 0,
     Part},
    {"navigateurs", R"(Roaming\Opera Software\Opera GX Stable\Cache\Cache_Data\o)", 509, 0, Part},
    {"navigateurs", R"(Local\Mozilla\Firefox\Profiles\ab.default-release\cache2\entries\E1)", 510,
     0, Part},
    {"navigateurs", R"(Local\Mozilla\Firefox\Profiles\ab.default-release\places.sqlite)", 511, 0,
     Reste},
    {"discord", R"(Roaming\discord\Cache\Cache_Data\d)", 600, 0, Part},
    {"discord", R"(Roaming\discord\Code Cache\js\c)", 601, 0, Part},
    {"discord", R"(Roaming\discord\Local Storage\leveldb\l.ldb)", 602, 0, Reste},
    {"discord", R"(Local\Steam\htmlcache\Cache\s)", 603, 0, Part},
    {"discord", R"(Local\Steam\htmlcache\Code Cache\js\s)", 604, 0, Part},
    {"discord", R"(Local\Steam\htmlcache\GPUCache\s)", 605, 0, Part},
    {"journaux", R"(Windows\Logs\CBS\CBS.log)", 700, 7 * jour + marge, Part},
    {"journaux", R"(Windows\Logs\CBS\CbsPersist.log)", 701, 7 * jour - marge, Reste},
    {"journaux", R"(Windows\Logs\DISM\dism.log)", 702, 8 * jour, Part},
    {"journaux", R"(Windows\Panther\setupact.log)", 703, 8 * jour, Part},
    {"journaux", R"(Windows\Minidump\121626-01.dmp)", 704, 8 * jour, Part},
    {"journaux", R"(ProgramData\Microsoft\Windows\WER\Temp\x.xml)", 705, 8 * jour, Part},
};

// The sentinel the links point at, as planter-nettoyage.sh writes it.
const char* const sentinelle[] = {R"(a.txt)", R"(sous\b.txt)", R"(Code Cache\index)",
                                  R"(Cache\Cache_Data\f_000001)"};

std::wstring large(const std::string& chemin) { return versUtf16(chemin).valeur(); }

FILETIME ilYa(std::int64_t secondes) {
    FILETIME maintenant{};
    GetSystemTimeAsFileTime(&maintenant);
    ULARGE_INTEGER t{};
    t.LowPart = maintenant.dwLowDateTime;
    t.HighPart = maintenant.dwHighDateTime;
    t.QuadPart -= static_cast<std::uint64_t>(secondes * 10'000'000);
    return FILETIME{t.LowPart, t.HighPart};
}

void creerDossiers(const std::string& chemin) {
    for (auto fin = chemin.find('\\', 3); fin != std::string::npos;
         fin = chemin.find('\\', fin + 1)) {
        CreateDirectoryW(large(chemin.substr(0, fin)).c_str(), nullptr);
    }
}

void dater(const std::string& chemin, std::int64_t age, bool dossier) {
    auto poignee = fichierOuvert(CreateFileW(
        large(chemin).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, dossier ? FILE_FLAG_BACKUP_SEMANTICS : 0, nullptr));
    ASSERT_TRUE(poignee) << chemin;
    const FILETIME t = ilYa(age);
    ASSERT_TRUE(SetFileTime(poignee.get(), nullptr, nullptr, &t)) << chemin;
}

void creer(const Cas& c) {
    const std::string chemin = racine + "\\" + c.chemin;
    creerDossiers(chemin);
    ASSERT_FALSE(plateforme().fichiers->ecrireNouveau(chemin, std::string(c.octets, 'x')))
        << chemin;
    dater(chemin, c.age, false);
    if (c.etat == LectureSeule) SetFileAttributesW(large(chemin).c_str(), FILE_ATTRIBUTE_READONLY);
}

// The environment a category reads, pointed into the test tree for the test's length.
class Environnement {
  public:
    Environnement() {
        for (const auto& [nom, sous] :
             std::map<std::string, std::string>{{"SystemRoot", "Windows"},
                                                {"LOCALAPPDATA", "Local"},
                                                {"APPDATA", "Roaming"},
                                                {"ProgramData", "ProgramData"},
                                                {"TMP", R"(Local\Temp\)"},
                                                {"TEMP", R"(Local\Temp\)"}}) {
            anciens_[nom] = plateforme().systeme->variable(nom);
            SetEnvironmentVariableW(large(nom).c_str(), large(racine + "\\" + sous).c_str());
        }
    }
    ~Environnement() {
        for (const auto& [nom, valeur] : anciens_) {
            SetEnvironmentVariableW(large(nom).c_str(), large(valeur).c_str());
        }
    }
    Environnement(const Environnement&) = delete;
    Environnement& operator=(const Environnement&) = delete;

  private:
    std::map<std::string, std::string> anciens_;
};

void lister(const std::string& dossier, const std::string& relatif, std::set<std::string>& vus) {
    auto entrees = plateforme().fichiers->lister(dossier);
    if (!entrees) return;
    for (const auto& e : *entrees) {
        const std::string nom = relatif.empty() ? e.nom : relatif + "\\" + e.nom;
        if (!e.dossier || e.lien) vus.insert(nom);
        if (e.dossier && !e.lien) lister(dossier + "\\" + e.nom, nom, vus);
    }
}
}  // namespace

TEST(NettoyageWindows, ChaqueCategorieMesureeNettoyeeEtSentinelleIntacte) {
    installerPlateforme(plateformeWindows());
    if (!plateforme().fichiers->decrire(racine + R"(\Sentinelle\a.txt)")) {
        GTEST_SKIP() << "arbre non planté par tests/windows/planter-nettoyage.sh";
    }
    const Environnement environnement;
    for (const auto& c : casNettoyage) creer(c);
    creerDossiers(racine + R"(\Local\Temp\vide-ancien\)");
    dater(racine + R"(\Local\Temp\vide-ancien)", 2 * jour, true);
    std::vector<PoigneeNoyau> ouverts;
    for (const auto& c : casNettoyage) {
        if (c.etat != Verrouille) continue;
        ouverts.push_back(
            fichierOuvert(CreateFileW(large(racine + "\\" + c.chemin).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)));
        ASSERT_TRUE(ouverts.back()) << c.chemin;
    }

    std::set<std::string> attendus;
    for (const auto& c : casNettoyage) {
        if (c.sort != Part) attendus.insert(c.chemin);
    }
    for (const auto* s : sentinelle) attendus.insert(std::string("Sentinelle\\") + s);
    for (const auto* lien :
         {R"(Local\D3DSCache)", R"(Local\Temp\jonction)", R"(Local\Temp\lien-fichier.txt)",
          R"(Local\Google\Chrome\User Data\Profile 9)", R"(Local\NVIDIA\DXCache\jonction)",
          R"(Roaming\discord\GPUCache)"}) {
        attendus.insert(lien);
    }

    // Wine shows a link to a file as the file itself, with no reparse point: it is measured
    // then, but never deleted, nor is its target.
    const std::string lienFichier = racine + R"(\Local\Temp\lien-fichier.txt)";
    const bool lienVu = plateforme().fichiers->decrire(lienFichier)->lien;
    for (const auto& categorie : categoriesNettoyage()) {
        if (categorie.ID == "corbeille") continue;
        SCOPED_TRACE(categorie.ID);
        resultatAnalyse mesure, libere;
        if (categorie.ID == "temp" && !lienVu) mesure += {1, 16};
        for (const auto& c : casNettoyage) {
            if (categorie.ID != c.categorie || c.sort == Reste) continue;
            mesure += {1, c.octets};
            if (c.sort == Part) libere += {1, c.octets};
        }
        EXPECT_EQ(traiter(categorie, false), mesure);
        EXPECT_EQ(traiter(categorie, true), libere);
        EXPECT_EQ(traiter(categorie, false),
                  (resultatAnalyse{mesure.nb - libere.nb, mesure.taille - libere.taille}));
    }
    ouverts.clear();

    std::set<std::string> restants;
    lister(racine, "", restants);
    EXPECT_EQ(restants, attendus);
    EXPECT_TRUE(plateforme().fichiers->decrire(racine + R"(\Sentinelle\sous\vide)"));
    EXPECT_FALSE(plateforme().fichiers->decrire(racine + R"(\Local\Temp\vide-ancien)"));
    for (const std::string s : sentinelle) {
        std::string contenu = "sentinelle:" + s;  // as the script names it, with '/'
        std::replace(contenu.begin(), contenu.end(), '\\', '/');
        EXPECT_EQ(plateforme().fichiers->lire(racine + "\\Sentinelle\\" + s).valeur(), contenu);
    }
    for (const auto& c : casNettoyage) {
        if (c.etat == LectureSeule) {
            SetFileAttributesW(large(racine + "\\" + c.chemin).c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
}

// Wine keeps the Recycle Bin in $XDG_DATA_HOME/Trash; only the throwaway one the script
// filled with its two items is ever emptied.
TEST(NettoyageWindows, CorbeilleVideeEtPlaceMesureeApres) {
    installerPlateforme(plateformeWindows());
    const auto avant = plateforme().shell->corbeille();
    if (!avant || avant->elements != 2 || avant->octets != 1000 + 2345) {
        GTEST_SKIP() << "corbeille non préparée par tests/windows/planter-nettoyage.sh";
    }
    const auto corbeille = categoriesNettoyage().back();
    EXPECT_EQ(traiter(corbeille, false), (resultatAnalyse{2, 3345}));
    EXPECT_EQ(traiter(corbeille, true), (resultatAnalyse{2, 3345}));
    EXPECT_EQ(traiter(corbeille, false), (resultatAnalyse{0, 0}));
    EXPECT_EQ(traiter(corbeille, true), (resultatAnalyse{0, 0}));
}
