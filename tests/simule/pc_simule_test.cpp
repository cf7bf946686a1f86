#include "settings/registre.h"
#include "test_pc.h"

#include <gtest/gtest.h>

namespace {
const std::string classeAffichage =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-e325-11ce-bfc1-08002be10318}";

class PCDeDemo : public TestPCDemo {};
class PCVierge : public TestPC {};
}  // namespace

// What the program's own pages read from the demo PC.
TEST_F(PCDeDemo, UnPCDeJoueurCredible) {
    const std::string processeur = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
    EXPECT_EQ(regTexte("HKLM", processeur, "ProcessorNameString"),
              "AMD Ryzen 7 7800X3D 8-Core Processor");
    const std::string version = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    EXPECT_EQ(regTexte("HKLM", version, "ProductName"), "Windows 10 Pro");
    EXPECT_GE(std::stoi(regTexte("HKLM", version, "CurrentBuildNumber")), 22000);
    EXPECT_EQ(regTexte("HKLM", version, "DisplayVersion"), "23H2");
    const auto adaptateurs = regSubKeys("HKLM", classeAffichage);
    ASSERT_FALSE(adaptateurs.empty());
    EXPECT_EQ(regTexte("HKLM", classeAffichage + "\\" + adaptateurs.front(), "DriverDesc"),
              "NVIDIA GeForce RTX 4070");
    EXPECT_EQ(regEntier("HKLM", "SYSTEM\\CurrentControlSet\\Services\\SysMain", "Start"), 2u);
    EXPECT_EQ(regEntier("HKLM", "SYSTEM\\CurrentControlSet\\Services\\XblGameSave", "Start"), 3u);
}

// The test keeps the PC after handing its services over: it sees what the program did.
TEST_F(PCDeDemo, LeTestVoitCeQueLeProgrammeAChange) {
    const std::string service = "SYSTEM\\CurrentControlSet\\Services\\SysMain";
    const auto avant = pc().registre().exporter(Racine::HKLM, service);
    ASSERT_FALSE(regWrite("HKLM", service, "Start", 4, {4, 0, 0, 0}));
    const auto apres = pc().registre().exporter(Racine::HKLM, service);
    EXPECT_NE(avant.find("\"Start\"=dword:00000002\n"), std::string::npos);
    EXPECT_EQ(apres,
              std::string(avant).replace(avant.find("dword:00000002"), 14, "dword:00000004"));

    // A variation of the demo PC: the service is not installed here.
    pc().registre().supprimerCle(Racine::HKLM, service);
    EXPECT_FALSE(regRead("HKLM", service, "Start")->Exists);
}

TEST_F(PCVierge, FixturesAbsentesOuFausses) {
    const auto absente = pc().chargerFixture("nulle-part");
    ASSERT_TRUE(absente);
    EXPECT_NE(absente->texte.find("nulle-part.reg"), std::string::npos);
    EXPECT_TRUE(pc().chargerEtatOutils("[1, 2]"));
    EXPECT_TRUE(pc().chargerEtatOutils("{"));
    EXPECT_FALSE(pc().chargerEtatOutils("{}"));
    EXPECT_TRUE(pc().journal().empty());
    EXPECT_TRUE(pc().registre().sousCles(Racine::HKLM, "").empty());
}

// Each test starts from its own PC: nothing leaks from one to the next.
TEST_F(PCVierge, ChaqueTestASonPC) {
    EXPECT_FALSE(
        regRead("HKLM", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "ProductName")->Exists);
    EXPECT_TRUE(pc().processus().appels().empty());
}
