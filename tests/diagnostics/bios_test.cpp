#include "diagnostics/bios.h"

#include "settings/registre.h"
#include "test_pc.h"

#include <optional>
#include <ostream>
#include <string>

std::ostream& operator<<(std::ostream& flux, const etatBIOS& e) {
    flux << e.etat << " « " << e.detail << " »";
    for (const auto n : e.nombres) flux << " " << n;
    return flux;
}

namespace {
std::string rapportSmi(const std::string& bar1) {
    return "GPU 00000000:01:00.0\r\n    FB Memory Usage\r\n        Total : 12282 MiB\r\n" + bar1;
}
}  // namespace

TEST(BIOS, ProfilMemoireEtResizableBAR) {
    const etatBIOS prevue{1, "Ta RAM tourne à %d MT/s, sa vitesse prévue.", {}};
    const auto vitesse = [](etatBIOS e, std::vector<long long> n) {
        e.nombres = std::move(n);
        return e;
    };
    const etatBIOS enDessous{2, "Ta RAM tourne à %d MT/s au lieu de %d MT/s.", {}};
    const etatBIOS base{2,
                        "Ta RAM tourne à %d MT/s : vitesse de base, XMP / EXPO sûrement "
                        "désactivé.",
                        {}};
    const etatBIOS auDessus{1, "Ta RAM tourne à %d MT/s.", {}};
    const etatBIOS inconnu{0, "Ta RAM tourne à %d MT/s.", {}};
    const etatBIOS ramIllisible{0, "Vitesse de la RAM illisible.", {}};
    const struct {
        std::string sortie;
        etatBIOS attendu;
    } memoire[] = {
        {"5900;34;F5-6000J3038F16G\r\n", vitesse(prevue, {5900})},
        {"5899;34;F5-6000J3038F16G", vitesse(enDessous, {5899, 6000})},
        {" 6000 ; 34 ; CMH32GX5M2B5600-6400C36 ", vitesse(enDessous, {6000, 6400})},
        {"4800;34;M425R1GB4BB0-1234-9001", vitesse(base, {4800})},
        {"3600;26;KF436C16BB/8", vitesse(prevue, {3600})},
        {"2400;26;khx30c15/8g", vitesse(enDessous, {2400, 3000})},
        {"2133;26;KF416C10/4", vitesse(base, {2133})},
        {"2666;26;M378A1K43CB2-CTD", vitesse(base, {2666})},
        {"2667;26;M378A1K43CB2-CTD", vitesse(auDessus, {2667})},
        {"4800;34;", vitesse(base, {4800})},
        {"5200;34;HMCG78AGBUA081N", vitesse(auDessus, {5200})},
        {"2133;24;", vitesse(inconnu, {2133})},
        {"0;26;F4-3200C16", ramIllisible},
        {"3200;26", ramIllisible},
        {"", ramIllisible},
        {"-3200;26;x", ramIllisible},
        {"vite;26;F4-3200C16", ramIllisible},
    };
    for (const auto& c : memoire) EXPECT_EQ(analyserXMP(c.sortie), c.attendu) << c.sortie;

    const etatBIOS sansNvidia{0, "Vérifiable seulement avec une carte NVIDIA.", {}};
    const struct {
        std::optional<std::string> sortie;
        etatBIOS attendu;
    } bar[] = {
        {rapportSmi("    BAR1 Memory Usage\r\n        Total : 256 MiB\r\n"),
         {2, "Désactivé : le processeur ne voit que 256 Mo de la mémoire de la carte.", {}}},
        {rapportSmi("    BAR1 Memory Usage\r\n        Total                : 257 MiB\r\n"),
         {1, "Activé : le processeur voit %d Mo de mémoire de la carte.", {257}}},
        {rapportSmi("    BAR1 Memory Usage\r\n        Total : 0 MiB\r\n"),
         {2, "Désactivé : le processeur ne voit que 256 Mo de la mémoire de la carte.", {}}},
        {rapportSmi(""), sansNvidia},
        {std::nullopt, sansNvidia},
        {rapportSmi("    BAR1 Memory Usage\r\n        Total : N/A\r\n"),
         {0, "Information illisible.", {}}},
        {rapportSmi("    BAR1 Memory Usage\r\n        Total : 99999999999999999999 MiB\r\n"),
         {0, "Information illisible.", {}}},
    };
    for (const auto& c : bar) {
        EXPECT_EQ(analyserReBAR(c.sortie), c.attendu) << c.sortie.value_or("(pas lancé)");
    }
}

TEST(BIOS, ModeDeDemarrage) {
    const struct {
        std::optional<std::uint32_t> type;
        std::vector<std::uint8_t> secureBoot;
        modeDemarrage attendu;
    } cas[] = {
        {2, {1, 0, 0, 0}, {{1, "Ton PC démarre en mode UEFI, Secure Boot activé.", {}}, true}},
        {2, {0, 0, 0, 0}, {{1, "Ton PC démarre en mode UEFI.", {}}, true}},
        {2, {1}, {{1, "Ton PC démarre en mode UEFI.", {}}, true}},
        {1, {1, 0, 0, 0}, {{2, "Ton PC démarre en mode BIOS ancien (CSM / Legacy).", {}}, false}},
        {3, {}, {}},
        {std::nullopt, {}, {}},
    };
    for (const auto& c : cas) {
        const auto mode = analyserDemarrage(c.type, c.secureBoot);
        EXPECT_EQ(mode.etat, c.attendu.etat);
        EXPECT_EQ(mode.uefi, c.attendu.uefi);
    }
}

// The real routes: PowerShell's answer, nvidia-smi and the firmware call.
TEST_F(TestPCDemo, LectureDesReglagesDuBIOS) {
    EXPECT_EQ(verifierXMP().etat, 1);
    EXPECT_EQ(verifierReBAR().nombres, std::vector<long long>{16384});
    ASSERT_FALSE(regWrite("HKLM", R"(SYSTEM\CurrentControlSet\Control\SecureBoot\State)",
                          "UEFISecureBootEnabled", 4, {1, 0, 0, 0}));
    EXPECT_EQ(verifierDemarrage().etat.detail, "Ton PC démarre en mode UEFI, Secure Boot activé.");
    pc().systeme().definirTypeFirmware(std::nullopt);
    EXPECT_FALSE(verifierDemarrage().uefi);
    pc().modifierEtatOutils([](json& etat) { etat.erase("nvidia"); });
    EXPECT_EQ(verifierReBAR().etat, 0);
}

// A stuck WMI service or driver leaves the check unknown, within a limit of its own.
TEST_F(TestPCDemo, LecturesDuBIOSBorneesDansLeTemps) {
    for (const char* outil : {"powershell", "nvidia-smi"}) pc().processus().bloquer(outil);
    EXPECT_EQ(verifierXMP().etat, 0);
    EXPECT_EQ(verifierReBAR().etat, 0);
    const auto arretes = pc().processus().arretes();
    ASSERT_EQ(arretes.size(), 2u);
    EXPECT_EQ(arretes[0].delai, std::chrono::seconds(30));
    EXPECT_EQ(arretes[1].delai, std::chrono::seconds(15));
}
