#include "diagnostics/infos_pc.h"

#include "settings/registre.h"
#include "test_pc.h"

#include <string>
#include <vector>

namespace {
constexpr std::uint32_t regSz = 1;
const std::string adaptateurs =
    R"(SYSTEM\CurrentControlSet\Control\Class\{4d36e968-e325-11ce-bfc1-08002be10318})";
const std::string version = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion)";
}  // namespace

class InfosDuPC : public TestPC {
  protected:
    void adaptateursPresents(const std::vector<std::string>& noms) {
        for (const auto& sousCle : regSubKeys("HKLM", adaptateurs)) {
            ASSERT_FALSE(regDelete("HKLM", adaptateurs + "\\" + sousCle, "DriverDesc"));
            ASSERT_FALSE(supprimerCleVide("HKLM", adaptateurs + "\\" + sousCle));
        }
        for (std::size_t i = 0; i < noms.size(); ++i) {
            const auto cle = adaptateurs + "\\000" + std::to_string(i);
            ASSERT_FALSE(regWrite("HKLM", cle, "DriverDesc", regSz, sz(noms[i])));
        }
    }
};

TEST_F(InfosDuPC, ChoixDeLaCarteGraphique) {
    const struct {
        std::vector<std::string> noms;  // in the registry's order
        std::string attendu;
    } cas[] = {
        {{"Microsoft Basic Display Adapter"}, "Carte graphique inconnue"},
        {{}, "Carte graphique inconnue"},
        {{"Intel(R) UHD Graphics 630", "NVIDIA GeForce RTX 3060 Laptop GPU"},
         "NVIDIA GeForce RTX 3060 Laptop GPU"},
        {{"", "Intel(R) UHD Graphics"}, "Intel(R) UHD Graphics"},
        {{"Microsoft Remote Display Adapter", "Virtual Display", "Intel(R) Arc(TM) A770"},
         "Intel(R) Arc(TM) A770"},
        {{"Intel(R) Iris(R) Xe Graphics", "AMD Radeon RX 7800 XT"}, "AMD Radeon RX 7800 XT"},
        {{"Parsec Virtual Display Adapter", "Intel(R) HD Graphics"}, "Intel(R) HD Graphics"},
    };
    for (const auto& c : cas) {
        adaptateursPresents(c.noms);
        EXPECT_EQ(carteGraphique(), c.attendu) << testing::PrintToString(c.noms);
    }
}

TEST_F(InfosDuPC, NomDeWindows) {
    const struct {
        std::string produit, build, affichage, attendu;
    } cas[] = {
        {"Windows 10 Pro", "22631", "23H2", "Windows 11 Pro 23H2"},
        {"Windows 10 Home", "22000", "", "Windows 11 Home"},
        {"Windows 10 Pro", "19045", "22H2", "Windows 10 Pro 22H2"},
        {"Windows 11 Pro", "26100", "24H2", "Windows 11 Pro 24H2"},
        {"Windows 10 Enterprise LTSC", "", "", "Windows 10 Enterprise LTSC"},
    };
    for (const auto& c : cas) {
        ASSERT_FALSE(regWrite("HKLM", version, "ProductName", regSz, sz(c.produit)));
        ASSERT_FALSE(regWrite("HKLM", version, "CurrentBuildNumber", regSz, sz(c.build)));
        ASSERT_FALSE(regWrite("HKLM", version, "DisplayVersion", regSz, sz(c.affichage)));
        EXPECT_EQ(lireInfosPC().Windows, c.attendu) << c.produit << " " << c.build;
    }
}

TEST_F(InfosDuPC, ProcesseurEtMemoire) {
    EXPECT_EQ(lireInfosPC().CPU, "Processeur inconnu");
    ASSERT_FALSE(regWrite("HKLM", R"(HARDWARE\DESCRIPTION\System\CentralProcessor\0)",
                          "ProcessorNameString", regSz,
                          sz("  Intel(R) Core(TM) i5-12400F   CPU  ")));
    pc().systeme().definirMemoire(EtatMemoire{40, 32ull << 30, 20ull << 30});
    const auto infos = lireInfosPC();
    EXPECT_EQ(infos.CPU, "Intel(R) Core(TM) i5-12400F CPU");
    EXPECT_EQ(infos.RAMTotal, 32ull << 30);
    EXPECT_EQ(infos.Threads, 16);
    // Two processor groups: 64 and 48 logical processors.
    pc().systeme().definirEnsemblesProcesseurs(octetsEnsemblesProcesseurs(processeursPareils(112)));
    EXPECT_EQ(lireInfosPC().Threads, 112);
    pc().systeme().definirEnsemblesProcesseurs(std::nullopt);
    EXPECT_GT(lireInfosPC().Threads, 0);
}
