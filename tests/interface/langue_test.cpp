#include "interface/langue.h"

#include "core/donnees.h"
#include "interface/table_langue.h"
#include "interface/traduction.h"
#include "interface/unites.h"
#include "test_pc.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {
// A small table that shows each rule of the lookup.
constexpr std::string_view clesEssai[] = {
    "Tape ", "vue ", "disque", "Nettoyage", "Nettoyage du disque", "Optimiser « %s »", "Accueil"};
constexpr std::string_view valeursEssai[] = {"Type ",        "seen ",           "drive", "Cleanup",
                                             "Disk cleanup", "Optimize « %s »", "Home"};

struct CasTraduction {
    std::string francais;
    std::string anglais;
};
}  // namespace

TEST(Traduction, ReglesDeRecherche) {
    const std::vector<CasTraduction> cas = {
        {"Accueil", "Home"},
        {"", ""},
        // Trailing-space keys: exact match only; 5 bytes or fewer is never a phrase.
        {"Tape ", "Type "},
        {"Tape", "Tape"},
        {"Tape le mot", "Tape le mot"},
        {"Déjà vue hier", "Déjà vue hier"},
        // Phrases inside longer texts, longest first, every occurrence; the rest stays French.
        {"Nettoyage du disque terminé", "Disk cleanup terminé"},
        {"Le disque est plein", "Le drive est plein"},
        {"Nettoyage, puis Nettoyage", "Cleanup, puis Cleanup"},
        {"nettoyage", "nettoyage"},
        // Guillemets become straight quotes, from the table and after substitution alike.
        {"Optimiser « %s »", "Optimize \"%s\""},
        {"« Nettoyage » lancé", "\"Cleanup\" lancé"},
        {"« inconnu »", "\"inconnu\""},
    };
    traduction t(clesEssai, valeursEssai, "en");
    for (const auto& c : cas) EXPECT_EQ(t.traduire(c.francais), c.anglais) << c.francais;
    t.definirLangue("fr");
    for (const auto& c : cas) EXPECT_EQ(t.traduire(c.francais), c.francais);
    t.definirLangue("de");
    EXPECT_EQ(t.traduire("Accueil"), "Home") << "only French shows the texts as written";
}

TEST(Traduction, LeCacheEstBorneEtVideAuChangement) {
    traduction t(clesEssai, valeursEssai, "en");
    for (int i = 0; i <= 5000; ++i) t.traduire("texte " + std::to_string(i));
    EXPECT_EQ(t.entreesEnCache(), 5001u);
    EXPECT_EQ(t.traduire("texte 0"), "texte 0");
    EXPECT_EQ(t.entreesEnCache(), 5001u) << "a remembered text is not stored again";
    EXPECT_EQ(t.traduire("Nettoyage du disque"), "Disk cleanup");
    EXPECT_EQ(t.entreesEnCache(), 1u) << "past 5000 entries the cache starts over";
    t.definirLangue("fr");
    EXPECT_EQ(t.entreesEnCache(), 0u);
    t.traduire("Accueil");
    EXPECT_EQ(t.entreesEnCache(), 0u) << "French remembers nothing";
    t.definirLangue("en");
    EXPECT_EQ(t.traduire("Accueil"), "Home");
}

class Langue : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        pc().systeme().definirVariable("LOCALAPPDATA", dossier());
    }
    void demarrer(const std::string& fichier) {
        if (!fichier.empty()) std::ofstream(dossier() + "/Vellumtide.json") << fichier;
        chargerDonnees();
        initLangue();
    }
    std::string fichierDonnees() const {
        std::ifstream f(dossier() + "/Vellumtide.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

TEST_F(Langue, LangueDeDepart) {
    struct Cas {
        std::string fichier;
        std::string langue;
    };
    const std::vector<Cas> cas = {
        {"", "en"},
        {R"({"sauvegardes": {}})", "en"},
        {R"({"sauvegardes": {}, "langue": "fr"})", "fr"},
        {R"({"sauvegardes": {}, "langue": "en"})", "en"},
        {R"({"sauvegardes": {}, "langue": "de"})", "de"},
    };
    for (const auto& c : cas) {
        std::filesystem::remove(dossier() + "/Vellumtide.json");
        demarrer(c.fichier);
        EXPECT_EQ(langueCourante(), c.langue) << c.fichier;
    }
}

TEST_F(Langue, LignesDeLaTable) {
    const std::vector<CasTraduction> cas = {
        {"Accueil", "Home"},
        {"Jeux & Turbo", "Games & Turbo"},
        {"Nettoyage", "Cleanup"},
        {"ACTIF", "ON"},
        {"Vider", "Flush"},
        {"1 % LOW", "1% LOW"},
        {"« ", "\""},
        {"Optimisé à %d %%", "Optimized: %d %%"},
        {"%d optimisations recommandées sur %d sont actives.",
         "%d of %d recommended optimizations are active."},
        {"« %s » utilisait beaucoup le processeur", "\"%s\" was using a lot of CPU"},
        {"Erreur inattendue : ", "Unexpected error: "},
        {"Patiente, une opération est en cours…", "Please wait, an operation is in progress…"},
        {"Écris le mot ici", "Type the word here"},
        {"Langue de l'interface de Vellumtide.", "Vellumtide interface language."},
        {"%d min", "%d min"},
        // Texts assembled at run time get their known pieces.
        {"Mode Jeu Windows : sauvegarde impossible : disque plein",
         "Windows Game Mode : backup failed: disque plein"},
        {"Windows bloque ce réglage. Accès refusé",
         "Windows is blocking this setting. Accès refusé"},
        {"Déconseillé sur ton Ryzen X3D : le jeu risquerait de tourner sur les cœurs sans cache 3D "
         "(grosse perte de FPS).",
         "Not recommended on your Ryzen X3D: the game could end up on the cores without 3D cache "
         "(big FPS loss)."},
        // The unit formats and the language names stay French.
        {"%d j %d h", "%d j %d h"},
        {"Français", "Français"},
    };
    demarrer(R"({"sauvegardes": {}, "langue": "en"})");
    for (const auto& c : cas) EXPECT_EQ(tr(c.francais), c.anglais) << c.francais;
    changerLangue();
    for (const auto& c : cas) EXPECT_EQ(tr(c.francais), c.francais);
}

TEST_F(Langue, ChangerBasculeMemoriseEtPrevient) {
    demarrer(R"({"sauvegardes": {}, "langue": "de"})");
    auto appels = std::make_shared<std::vector<std::string>>();
    surChangementLangue([appels] { appels->push_back("indications " + langueCourante()); });
    surChangementLangue([appels] { appels->push_back("dessin " + langueCourante()); });

    changerLangue();
    EXPECT_EQ(langueCourante(), "fr");
    EXPECT_NE(fichierDonnees().find("\"langue\": \"fr\""), std::string::npos) << fichierDonnees();
    EXPECT_EQ(tr("Accueil"), "Accueil");

    changerLangue();
    EXPECT_EQ(langueCourante(), "en");
    EXPECT_EQ(tr("Accueil"), "Home");
    chargerDonnees();
    EXPECT_EQ(langueMemorisee(), "en");
    EXPECT_EQ(*appels, (std::vector<std::string>{"indications fr", "dessin fr", "indications en",
                                                 "dessin en"}));
}

TEST_F(Langue, TaillesEtDurees) {
    struct Cas {
        std::uint64_t octets;
        std::string francais;
        std::string anglais;
    };
    const std::vector<Cas> tailles = {
        {0, "0 Ko", "0 KB"},
        {1'048'575, "1023 Ko", "1023 KB"},
        {1'048'576, "1,0 Mo", "1.0 MB"},
        {1'073'741'823, "1024,0 Mo", "1024.0 MB"},
        {1'610'612'736, "1,5 Go", "1.5 GB"},
        {5'000'000'000'000, "4656,6 Go", "4656.6 GB"},
    };
    struct CasDuree {
        std::chrono::nanoseconds d;
        std::string texte;
    };
    const std::vector<CasDuree> durees = {
        {25h, "1 j 1 h"},
        {24h, "1 j 0 h"},
        {90min, "1 h 30 min"},
        {65min, "1 h 05 min"},
        {23h + 59min + 59s, "23 h 59 min"},
        {59min, "59 min"},
        {59min + 59s, "59 min"},
        {0ns, "0 min"},
    };
    demarrer(R"({"sauvegardes": {}, "langue": "fr"})");
    for (const auto& t : tailles) EXPECT_EQ(taille(t.octets), t.francais) << t.octets;
    for (const auto& d : durees) EXPECT_EQ(duree(d.d), d.texte) << d.d.count();
    changerLangue();
    for (const auto& t : tailles) EXPECT_EQ(taille(t.octets), t.anglais) << t.octets;
    for (const auto& d : durees) EXPECT_EQ(duree(d.d), d.texte) << d.d.count();
}

// Workers translate while the interface thread switches: each answer is whole, in one
// language or the other, and the language read by the workers is never torn.
TEST_F(Langue, TraductionPendantLesChangements) {
    const std::vector<CasTraduction> textes = {
        {"Accueil", "Home"},
        {"« Mode Jeu Windows » activé", "\"Windows Game Mode\" activé"},
        {"Services Xbox : non disponible sur ce PC", "Xbox services : not available on this PC"},
        {"Texte sans traduction", "Texte sans traduction"},
    };
    demarrer("");
    std::atomic<bool> fin = false;
    std::atomic<int> erreurs = 0;
    std::vector<std::thread> travailleurs;
    for (int n = 0; n < 4; ++n) {
        travailleurs.emplace_back([&, n] {
            for (int i = n; !fin; ++i) {
                const auto& c = textes[static_cast<std::size_t>(i) % textes.size()];
                // Distinct texts too, so the cache also fills and starts over.
                const auto suffixe = " #" + std::to_string(i % 7000);
                const auto t = tr(c.francais);
                const auto u = tr(c.francais + suffixe);
                if ((t != c.francais && t != c.anglais) ||
                    (u != c.francais + suffixe && u != c.anglais + suffixe)) {
                    ++erreurs;
                }
            }
        });
    }
    for (int i = 0; i < 200; ++i) changerLangue();
    fin = true;
    for (auto& t : travailleurs) t.join();
    EXPECT_EQ(erreurs, 0);
    EXPECT_EQ(langueCourante(), "en");
    for (const auto& c : textes) EXPECT_EQ(tr(c.francais), c.anglais);
}

namespace {
// The % conversions of a format, in order, as the formatter reads them.
std::vector<std::string> conversions(const std::string& texte) {
    static const std::regex placeholder(
        R"(%[-+0]*[0-9]*(\.[0-9]*)?(hh|h|ll|l|z|j|t|L)?[diuxXfFs%])");
    std::vector<std::string> trouvees;
    for (std::sregex_iterator it(texte.begin(), texte.end(), placeholder), fin; it != fin; ++it) {
        trouvees.push_back(it->str());
    }
    return trouvees;
}
}  // namespace

TEST(TableDeTraduction, ClesUniquesEtMemesPlaceholders) {
    const auto cles = clesFrancaises();
    const auto valeurs = valeursAnglaises();
    ASSERT_EQ(cles.size(), valeurs.size());
    std::set<std::string_view> vues;
    for (std::size_t i = 0; i < cles.size(); ++i) {
        const std::string cle(cles[i]);
        const std::string valeur(valeurs[i]);
        EXPECT_TRUE(vues.insert(cles[i]).second) << "duplicate key: " << cle;
        EXPECT_FALSE(valeur.empty()) << cle;
        EXPECT_EQ(conversions(cle), conversions(valeur)) << cle << " -> " << valeur;
        // A trailing space joins a piece to what follows: the English keeps it, but for the
        // opening guillemet, whose inner space goes with it.
        if (!cle.ends_with("« ")) {
            EXPECT_EQ(cle.ends_with(' '), valeur.ends_with(' ')) << cle << " -> " << valeur;
        }
    }
}
