// The quick checks' snapshot through the real backend: GDI's displays, the power status and
// the PowerShell stand-in, answering or hanging past the time limit.
#include "diagnostics/diagnostic.h"
#include "plateforme/windows/plateforme_windows.h"
#include "soutien.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {
using json = nlohmann::ordered_json;

std::string nomDeTest(int numero) { return "Écran " + std::to_string(numero); }

class VerifsRapidesWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* etat = std::getenv("VELLUMTIDE_SIMU");
        if (!etat || !*etat) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
        chemin_ = etat;
        std::ifstream fichier(chemin_, std::ios::binary);
        avant_ = json::parse(fichier, nullptr, false);
        installerPlateforme(plateformeWindows());
    }
    void TearDown() override {
        if (!chemin_.empty()) ecrire(avant_);
        installerPlateforme({});
    }

    void ecrire(const json& etat) {
        std::ofstream fichier(chemin_, std::ios::binary | std::ios::trunc);
        fichier << etat.dump(2);
    }

    std::string chemin_;
    json avant_;
};

TEST_F(VerifsRapidesWindows, InstantaneAvecLesEcransDeWine) {
    const auto infos = collecterDiag(nomDeTest);
    EXPECT_TRUE(infos.Fait);
    ASSERT_FALSE(infos.Ecrans.empty());
    EXPECT_GT(infos.Ecrans[0].Larg, 0);
    EXPECT_GE(infos.Ecrans[0].HzMax, infos.Ecrans[0].Hz);
    EXPECT_EQ(infos.RAMConfig, 6000);
    EXPECT_EQ(infos.RAMType, 34);
    EXPECT_TRUE(infos.HVCI);
    EXPECT_EQ(infos.DisqueType, "SSD");
}

TEST_F(VerifsRapidesWindows, PowerShellQuiPendEstAbandonne) {
    auto etat = avant_;
    etat["outils"]["powershell"]["reponses"]["memoire-securite-disque"] = {
        {"sortie", "RAM=3200;3200;26\r\n"}, {"attente_ms", 20000}};
    ecrire(etat);
    const auto debut = std::chrono::steady_clock::now();
    const auto infos = collecterDiag(nomDeTest, std::chrono::milliseconds(1500));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(15));
    EXPECT_TRUE(infos.Fait);
    EXPECT_EQ(infos.RAMConfig, 0);
}
}  // namespace
