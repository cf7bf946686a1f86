// What the analyses read from the tools and where their boundaries lie; the run of tests
// that always ends.
#include "diagnostics/lectures_diag.h"
#include "diagnostics/charge_cpu.h"
#include "diagnostics/deroulement.h"

#include "chemin_natif.h"
#include "core/win32.h"
#include "programme/verifs_analyse.h"
#include "test_pc.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {
namespace fs = std::filesystem;

Verif finding(const std::string& titre, int etat, const std::string& cle) {
    return constat("", cle, titre, "", etat);
}

std::vector<std::string> titres(const std::vector<Verif>& verifs) {
    std::vector<std::string> t;
    for (const auto& v : verifs) t.push_back(v.Titre);
    return t;
}

// Local midnight of a day, as the driver's age counts from.
std::int64_t minuitLocal(int annee, int mois, int jour) {
    std::tm t{};
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = jour;
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t));
}
}  // namespace

TEST(NoteAnalyse, FormuleBorneeAZero) {
    const struct {
        int problemes, conseils, bons, note;
    } cas[] = {{0, 0, 0, 100}, {0, 0, 5, 100}, {2, 3, 1, 64}, {9, 0, 0, 0}, {8, 1, 0, 0},
               {0, 25, 0, 0},  {1, 0, 0, 88},  {0, 3, 0, 88}, {3, 1, 0, 60}};
    for (const auto& c : cas) {
        std::vector<Verif> verifs;
        for (int i = 0; i < c.problemes; ++i) verifs.push_back(finding("p", 2, ""));
        for (int i = 0; i < c.conseils; ++i) verifs.push_back(finding("c", 1, ""));
        for (int i = 0; i < c.bons; ++i) verifs.push_back(finding("b", 0, ""));
        EXPECT_EQ(noteVerifs(verifs), c.note) << c.problemes << " " << c.conseils;
    }
}

TEST(DeroulementAnalyse, TriStableEtUneFoisParCle) {
    const std::vector<testDiag> tests = {
        {"A", "un",
         [] {
             return std::vector<Verif>{finding("a0", 0, "a0"), finding("a1", 1, "a1"),
                                       finding("a2", 2, "a2")};
         }},
        {"B", "deux",
         [] {
             // Two identical disks: same title, their own keys, the second failing.
             return std::vector<Verif>{finding("Disque (HDD, 1863 Go)", 0, "disque:0"),
                                       finding("Disque (HDD, 1863 Go)", 2, "disque:1"),
                                       finding("déjà vu", 0, "a1"), finding("b1", 1, "b1")};
         }},
    };
    const auto verifs = executerTests(tests, {});
    EXPECT_EQ(titres(verifs), (std::vector<std::string>{"a2", "Disque (HDD, 1863 Go)", "a1", "b1",
                                                        "a0", "Disque (HDD, 1863 Go)"}));
    EXPECT_EQ(verifs[1].Etat, 2);
    EXPECT_EQ(verifs[1].Cle, "disque:1");
}

// A tool that hangs and a test that throws: the run goes on to its end, each of them one
// advice finding naming it.
TEST_F(TestPCDemo, AnalyseQuiSeBloqueOuEchoueSeTermine) {
    auto relache = std::make_shared<std::atomic<bool>>(false);
    pc().processus().definir("powershell", [relache](const AppelOutil&) {
        for (int i = 0; i < 5000 && !*relache; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ReponseOutil{"Disque|SSD|Healthy|100", 0};
    });
    std::vector<int> vus;
    suiviTests suivi;
    suivi.avant = [&vus](int i, int, const std::string&) { vus.push_back(i); };
    suivi.titreEchec = [](const std::string& nom) { return nom + " : impossible à vérifier"; };
    const std::vector<testDiag> tests = {
        {"Stockage", "Santé des disques",
         [] {
             // Without a limit of its own, the run's limit gives the test up.
             ps("Get-PhysicalDisk | ForEach-Object { \"$($_.FriendlyName)\" }");
             return std::vector<Verif>{finding("jamais", 0, "jamais")};
         },
         std::chrono::milliseconds(200)},
        {"Matériel", "Pilote graphique",
         []() -> std::vector<Verif> { throw std::runtime_error("panne"); }},
        {"Réseau", "Connexion", [] { return std::vector<Verif>{finding("après", 0, "apres")}; }},
    };
    const auto debut = std::chrono::steady_clock::now();
    const auto verifs = executerTests(tests, suivi);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(3));
    *relache = true;
    EXPECT_EQ(vus, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(verifs.size(), 3U);
    EXPECT_EQ(verifs[0].Titre, "Santé des disques : impossible à vérifier");
    EXPECT_EQ(verifs[0].Categorie, "Stockage");
    EXPECT_EQ(verifs[0].Etat, 1);
    EXPECT_EQ(verifs[1].Titre, "Pilote graphique : impossible à vérifier");
    EXPECT_EQ(verifs[1].Categorie, "Matériel");
    EXPECT_EQ(verifs[2].Titre, "après");
    // The hung tool's worker ends before the PC goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// A PowerShell query given a limit answers nothing once it runs out, as a failed run.
TEST_F(TestPCDemo, RequeteSuspendueRendVideDansSonDelai) {
    pc().modifierEtatOutils(
        [](json& etat) { etat["outils"]["powershell"]["suspendus"]["disques"] = 600; });
    const auto debut = std::chrono::steady_clock::now();
    const auto sortie = ps(
        "Get-PhysicalDisk | ForEach-Object { "
        "\"$($_.FriendlyName)|$($_.MediaType)|$($_.HealthStatus)|$([math]::Round($_.Size/1GB))\" }",
        std::chrono::milliseconds(50));
    EXPECT_EQ(sortie, "");
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(450));
    const auto erreur =
        lancer("powershell.exe", {"-Command", "Get-PhysicalDisk | ForEach-Object {"},
               std::chrono::milliseconds(50))
            .erreur;
    EXPECT_TRUE(estDelaiEcoule(erreur));
    // The stand-in answers once its hang is over; it must be done before the PC goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
}

TEST(LecturesDiag, DisquesSanteInconnueNonListee) {
    const auto disques = lireDisques(
        "Samsung SSD|SSD|Healthy|1863\r\nST2000|HDD|Warning|1863\r\nST2000|HDD|Unhealthy|1863\r\n"
        "Vieux|HDD|Unknown|500\r\n|HDD|Healthy|1\r\ncourt|HDD|Healthy\r\n\r\n");
    ASSERT_EQ(disques.size(), 4U);
    EXPECT_EQ(disques[1].nom, "ST2000");
    EXPECT_EQ(disques[1].go, "1863");
    const struct {
        const char* sante;
        std::optional<int> etat;
    } cas[] = {{"Healthy", 0},
               {"Warning", 1},
               {"Unhealthy", 2},
               {"Unknown", std::nullopt},
               {"healthy", std::nullopt},
               {"", std::nullopt}};
    for (const auto& c : cas) EXPECT_EQ(etatSante(c.sante), c.etat) << c.sante;
}

TEST(LecturesDiag, EchantillonsMedianeHaute) {
    const struct {
        const char* sortie;
        std::optional<int> mediane;
        int etat;
    } cas[] = {
        {"95\r\n96\r\n97\r\n98\r\n99\r\n100\r\n101\r\n", 98, 1},
        {"101\r\n100\r\n", 101, 0},
        {"100\r\n99\r\n", 100, 0},
        {"99\r\n99\r\n", 99, 1},
        {"90\r\n90\r\n", 90, 1},
        {"89\r\n89\r\n", 89, 2},
        {"0\r\n-5\r\nabc\r\n112\r\n", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"7x\r\n 108 \r\n110\r\n", 110, 0},
    };
    for (const auto& c : cas) {
        const auto m = medianeHaute(lireEchantillons(c.sortie));
        EXPECT_EQ(m, c.mediane) << c.sortie;
        if (m) {
            EXPECT_EQ(etatFrequence(*m), c.etat) << c.sortie;
        }
    }
}

TEST(LecturesDiag, TemperatureEtPlantages) {
    const std::pair<int, int> temperatures[] = {{30, 0}, {54, 0}, {55, 1}, {64, 1}, {65, 2}};
    for (const auto& [t, e] : temperatures) EXPECT_EQ(etatTemperature(t), e) << t;
    const auto plantages = lirePlantages("Discord.exe=2\r\na=b.exe=3\r\nrien\r\nx=-1\r\n=4\r\n");
    ASSERT_EQ(plantages.size(), 2U);
    EXPECT_EQ(plantages[1].nom, "a=b.exe");
    EXPECT_EQ(totalPlantages(plantages), 5);
    const auto gros = lireProcessusLourds("chrome=1243\r\nDiscord=305\r\n=1\r\n");
    ASSERT_EQ(gros.size(), 2U);
    EXPECT_EQ(gros[0].megaOctets, "1243");
}

TEST(LecturesDiag, PilotesEtLeurAge) {
    const auto pilotes = lirePilotes(
        "NVIDIA GeForce RTX 4070|31.0.15.5222|20240314\r\n"
        "Microsoft Basic Display Adapter|10.0|20060621\r\nVirtual Desktop Monitor|1|20200101\r\n"
        "AMD Radeon RX 7800 XT|31.0|2024\r\nIntel(R) UHD|31.0|20241301\r\n|1|20240101\r\n"
        "Intel(R) Arc A770|32.0|20230901000000.000000-000\r\n");
    ASSERT_EQ(pilotes.size(), 2U);
    EXPECT_EQ(pilotes[0].mois, 3);
    EXPECT_EQ(pilotes[0].annee, 2024);
    EXPECT_EQ(pilotes[1].nom, "Intel(R) Arc A770");
    const piloteLu septembre{"x", "1", 2023, 9};
    const auto origine = minuitLocal(2023, 9, 1);
    const struct {
        std::int64_t maintenant;
        int mois;
    } cas[] = {
        // Five months and 29 days of 30 days: still recent; one hour short of six, too.
        {origine + (5 * 30 + 29) * 86400, 5},
        {origine + 180 * 86400 - 3600, 5},
        {origine + 180 * 86400, 6},
        {origine, 0},
    };
    for (const auto& c : cas) EXPECT_EQ(ageMois(septembre, c.maintenant), c.mois) << c.maintenant;
    EXPECT_LT(ageMois(septembre, origine + (5 * 30 + 29) * 86400), moisPiloteAncien);
}

TEST(LecturesDiag, CartesSansFil) {
    const auto cartes = lireCartes(
        "Ethernet|Realtek Gaming 2.5GbE Family Controller|2.5 Gbps|802.3\r\n"
        "Wi-Fi|Intel(R) Wi-Fi 6E AX210 160MHz|1.2 Gbps|Native 802.11\r\n"
        "WLAN|Qualcomm Wireless Adapter|866 Mbps|\r\nX|Carte|1 Gbps|Unspecified\r\n"
        "Y|Broadcom 802.11ac|433 Mbps|Unspecified\r\ncourt|a|b\r\n");
    ASSERT_EQ(cartes.size(), 5U);
    const bool attendus[] = {false, true, true, false, true};
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        EXPECT_EQ(estSansFil(cartes[i]), attendus[i]) << cartes[i].nom;
    }
}

// Temporary files: exactly 2 GiB is fine, one byte more is advice. Sparse files, so the test
// writes nothing.
TEST_F(TestPC, TemporairesDeuxGioEtUnOctet) {
    pc().systeme().definirVariable("TMP", R"(C:\Temp)");
    const auto natif = [this](const std::string& chemin) {
        return cheminNatif(pc().fichiers().local(chemin));
    };
    fs::create_directories(natif(R"(C:\Temp\sous)"));
    const auto creux = [&](const std::string& chemin, std::uintmax_t octets) {
        std::ofstream(natif(chemin), std::ios::binary).close();
        fs::resize_file(natif(chemin), octets);
    };
    creux(R"(C:\Temp\a.tmp)", seuilTemporaires / 2);
    creux(R"(C:\Temp\sous\b.tmp)", seuilTemporaires / 2);
    const auto dossier = *plateforme().systeme->dossierTemporaire();
    EXPECT_EQ(tailleDossier(dossier), seuilTemporaires);
    EXPECT_FALSE(tropDeTemporaires(tailleDossier(dossier)));
    creux(R"(C:\Temp\c.tmp)", 1);
    EXPECT_EQ(tailleDossier(dossier), seuilTemporaires + 1);
    EXPECT_TRUE(tropDeTemporaires(tailleDossier(dossier)));
}

// Blue screens: only the minidumps written less than 30 days ago count.
TEST_F(TestPC, EcransBleusDesTrenteDerniersJours) {
    const std::int64_t maintenant = 1797379200;
    const auto natif = [this](const std::string& chemin) {
        return cheminNatif(pc().fichiers().local(chemin));
    };
    fs::create_directories(natif(R"(C:\Windows\Minidump\dossier.dmp)"));
    const std::pair<const char*, std::int64_t> fichiers[] = {
        {"recent.dmp", 86400},     {"HIER.DMP", 3600},         {"limite.dmp", 30 * 86400 - 1},
        {"vieux.dmp", 30 * 86400}, {"ancien.dmp", 90 * 86400}, {"note.txt", 60}};
    for (const auto& [nom, age] : fichiers) {
        const auto chemin = natif(std::string(R"(C:\Windows\Minidump\)") + nom);
        std::ofstream(chemin) << "x";
        fs::last_write_time(chemin, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                        std::chrono::seconds(maintenant - age))));
    }
    EXPECT_EQ(compterEcransBleus(R"(C:\Windows\Minidump)", maintenant), 3);
    EXPECT_EQ(compterEcransBleus(R"(C:\Windows\Absent)", maintenant), 0);
}

// The all-core load stops at its own deadline while the measure still runs: the processor
// time the process uses afterwards is the measure's alone.
TEST(ChargeTousCoeurs, ArreteeASonPlafond) {
#ifdef _WIN32
    GTEST_SKIP() << "clock() y compte le temps écoulé, pas le temps processeur";
#endif
    const auto sortie = sousChargeTousCoeurs(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            const auto avant = std::clock();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return std::to_string(static_cast<double>(std::clock() - avant) / CLOCKS_PER_SEC);
        },
        std::chrono::milliseconds(50));
    EXPECT_LT(std::stod(sortie), 0.1) << "secondes de processeur pendant l'attente";
}
