// The stand-in tools of the simulated PC, reached the way the program reaches the real ones.
#include "plateforme/windows/plateforme_windows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace {
using json = nlohmann::ordered_json;

json lireEtat(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return json::parse(fichier, nullptr, false);
}

// Quotes, dollars, pipes and braces: the script must reach the stand-in as one argument.
const std::string requeteDisques =
    "$ErrorActionPreference='SilentlyContinue'; Get-PhysicalDisk | ForEach-Object { "
    "\"$($_.FriendlyName)|$($_.MediaType)|$($_.HealthStatus)|$([math]::Round($_.Size/1GB))\" }";

class OutilsSimules : public ::testing::Test {
  protected:
    void SetUp() override { installerPlateforme(plateformeWindows()); }
    void TearDown() override { installerPlateforme({}); }
};
}  // namespace

TEST_F(OutilsSimules, PowershellRepondDuFixtureEtJournaliseLAppel) {
    const char* etat = std::getenv("VELLUMTIDE_SIMU");
    if (!etat || !*etat) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    auto avant = lireEtat(etat);
    ASSERT_TRUE(avant.is_object());
    const auto attendu = avant["outils"]["powershell"]["reponses"]["disques"].get<std::string>();

    const std::vector<std::string> arguments{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
                                             requeteDisques};
    const auto sortie = plateforme().processus->lancer("powershell", arguments);
    EXPECT_FALSE(sortie.erreur) << sortie.erreur->texte;
    EXPECT_EQ(sortie.sortie, attendu);

    // Unknown to the stand-in: nothing printed, and noted in UTF-8 for the test to see.
    const auto inconnu =
        plateforme().processus->lancer("powershell", {"-Command", "Écrire 'café'"});
    EXPECT_FALSE(inconnu.erreur);
    EXPECT_EQ(inconnu.sortie, "");

    auto apres = lireEtat(etat);
    ASSERT_EQ(apres["journal"].size(), avant["journal"].size() + 2);
    EXPECT_EQ(apres["journal"][apres["journal"].size() - 2],
              (json{{"programme", "powershell"}, {"arguments", arguments}}));
    EXPECT_EQ(apres["outils"]["powershell"]["inconnus"].back(), "Écrire 'café'");
}
