// The stand-in tools of the simulated PC, reached the way the program reaches the real ones.
#include "core/donnees.h"
#include "core/win32.h"
#include "plateforme/windows/plateforme_windows.h"
#include "settings/registre.h"
#include "settings/reglage_hibernation.h"
#include "settings/reglage_powercfg.h"
#include "soutien.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
    const auto sortie = plateforme().processus->lancer("powershell", arguments, delaiOutil);
    EXPECT_FALSE(sortie.erreur) << sortie.erreur->texte;
    EXPECT_EQ(sortie.sortie, attendu);

    // Unknown to the stand-in: nothing printed, and noted in UTF-8 for the test to see.
    const auto inconnu =
        plateforme().processus->lancer("powershell", {"-Command", "Écrire 'café'"}, delaiOutil);
    EXPECT_FALSE(inconnu.erreur);
    EXPECT_EQ(inconnu.sortie, "");

    auto apres = lireEtat(etat);
    ASSERT_EQ(apres["journal"].size(), avant["journal"].size() + 2);
    EXPECT_EQ(apres["journal"][apres["journal"].size() - 2],
              (json{{"programme", "powershell"}, {"arguments", arguments}}));
    EXPECT_EQ(apres["outils"]["powershell"]["inconnus"].back(), "Écrire 'café'");
}

// Power settings applied and undone through the real backend and the powercfg stand-in: the
// tool's state and the registry end exactly as they began.
TEST_F(OutilsSimules, ReglagesDAlimentationParLeSubstitutPowercfg) {
    const char* etat = std::getenv("VELLUMTIDE_SIMU");
    if (!etat || !*etat) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    DossierTemporaire dossier(L"donnees-alimentation");
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", dossier.chemin().c_str()));
    chargerDonnees();
    const auto avant = lireEtat(etat)["outils"]["powercfg"];
    const std::string cle = "SYSTEM\\CurrentControlSet\\Control\\Power";
    const auto hibernationAvant = regRead("HKLM", cle, "HibernateEnabled");
    ASSERT_TRUE(hibernationAvant.ok());

    InfoReglage info;
    info.ID = "boost-cpu-min";
    reglagePowercfg parametre(info, "sub_processor", "PROCTHROTTLEMIN", 100);
    info.ID = "hibernation";
    reglageHibernation hibernation(info);
    for (Reglage* r : std::initializer_list<Reglage*>{&parametre, &hibernation}) {
        EXPECT_FALSE(r->EstActif());
        ASSERT_FALSE(r->Appliquer());
        EXPECT_TRUE(r->EstActif());
        ASSERT_FALSE(r->Annuler());
    }
    EXPECT_EQ(lireEtat(etat)["outils"]["powercfg"], avant);
    const auto hibernationApres = regRead("HKLM", cle, "HibernateEnabled");
    EXPECT_EQ(hibernationApres->Data, hibernationAvant->Data);
    EXPECT_EQ(hibernationApres->Type, hibernationAvant->Type);
}

// A stand-in told to hang is ended at the caller's limit, and leaves the state free for the
// next one.
TEST_F(OutilsSimules, PowershellSuspenduTermineALaLimite) {
    const char* etat = std::getenv("VELLUMTIDE_SIMU");
    if (!etat || !*etat) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    const auto avant = lireEtat(etat);
    ASSERT_TRUE(avant.is_object());
    auto suspendu = avant;
    suspendu["outils"]["powershell"]["suspendus"]["disques"] = 60000;
    std::ofstream(etat, std::ios::binary) << suspendu.dump(2);
    const std::vector<std::string> arguments{"-NoProfile", "-Command", requeteDisques};
    const auto debut = std::chrono::steady_clock::now();
    const auto sortie = lancer("powershell", arguments, std::chrono::milliseconds(1500));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
    ASSERT_TRUE(sortie.erreur);
    EXPECT_TRUE(estDelaiEcoule(sortie.erreur));
    std::ofstream(etat, std::ios::binary) << avant.dump(2);
    EXPECT_FALSE(std::filesystem::exists(std::string(etat) + ".verrou"));
    const auto apres = lancer("powershell", arguments, std::chrono::seconds(30));
    EXPECT_FALSE(apres.erreur);
    EXPECT_EQ(apres.sortie,
              avant["outils"]["powershell"]["reponses"]["disques"].get<std::string>());
}
