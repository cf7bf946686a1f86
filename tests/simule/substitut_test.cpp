#include "substitut.h"
#include "lire_fichier.h"
#include "pc_simule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {
namespace fs = std::filesystem;

const std::vector<std::string> requeteDisques{
    "-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
    "$ErrorActionPreference='SilentlyContinue'; Get-PhysicalDisk | ForEach-Object { "
    "\"$($_.FriendlyName)|$($_.MediaType)|$($_.HealthStatus)|$([math]::Round($_.Size/1GB))\" }"};

class Substitut : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier_ = fs::temp_directory_path() /
                   ("vellumtide-substitut-" + std::to_string(std::random_device{}()));
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }

    std::string etat() const { return (dossier_ / "etat.json").string(); }
    void ecrireEtat(const std::string& texte) const { std::ofstream(etat()) << texte; }
    std::string texteEtat() const { return lireFichier(etat()).value_or(""); }
    std::size_t fichiers() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier_), {}));
    }

  private:
    fs::path dossier_;
};
}  // namespace

// Runs keep the state between them, as the stand-ins under Wine do.
TEST_F(Substitut, RepondDepuisLEtatEtLeGarde) {
    ecrireEtat(lireFichier(dossierFixtures() + "/demo-pc.json").value_or(""));
    const auto reponse = executerSubstitut(etat(), "powershell", requeteDisques);
    EXPECT_EQ(reponse.code, 0u);
    EXPECT_EQ(reponse.sortie,
              "Samsung SSD 990 PRO 2TB|SSD|Healthy|1863\r\nST2000DM008-2FR102|HDD|Healthy|1863\r\n"
              "ST2000DM008-2FR102|HDD|Unhealthy|1863\r\n");
    executerSubstitut(etat(), "powershell", {"-Command", "Get-Date"});

    const auto apres = json::parse(texteEtat());
    ASSERT_EQ(apres["journal"].size(), 2u);
    EXPECT_EQ(apres["journal"][0]["arguments"], requeteDisques);
    EXPECT_EQ(apres["outils"]["powershell"]["inconnus"], json::array({"Get-Date"}));
    EXPECT_EQ(apres["outils"]["powershell"]["reponses"].size(), 9u);
    EXPECT_EQ(fichiers(), 1u);
}

TEST_F(Substitut, EtatAbsentDevientUnEtatVide) {
    const auto reponse = executerSubstitut(etat(), "powershell", requeteDisques);
    EXPECT_EQ(reponse.sortie, "");
    EXPECT_EQ(reponse.code, 0u);
    EXPECT_EQ(json::parse(texteEtat())["journal"].size(), 1u);
}

// A broken state file is the test's fault: said loudly, and left as it was for a look.
TEST_F(Substitut, EtatIllisibleLaisseIntact) {
    ecrireEtat("{\"journal\": [");
    const auto reponse = executerSubstitut(etat(), "powershell", requeteDisques);
    EXPECT_EQ(reponse.code, 1u);
    EXPECT_EQ(reponse.sortie, "état du PC simulé illisible : " + etat() + "\n");
    EXPECT_EQ(texteEtat(), "{\"journal\": [");
    EXPECT_EQ(fichiers(), 1u);
}

// Stand-ins started side by side by the analyses: no call lost from the journal.
TEST_F(Substitut, AppelsSimultanes) {
    constexpr int fils = 4;
    constexpr int parFil = 5;
    std::vector<std::thread> threads;
    for (int f = 0; f < fils; ++f) {
        threads.emplace_back([this] {
            for (int i = 0; i < parFil; ++i)
                executerSubstitut(etat(), "powershell", requeteDisques);
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(json::parse(texteEtat())["journal"].size(), std::size_t{fils * parFil});
    EXPECT_EQ(fichiers(), 1u);
}
