#include "programme/principal.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "diagnostics/systeme.h"
#include "settings/registre.h"
#include "settings/reglage_registre.h"
#include "settings/reglages.h"
#include "test_pc.h"

#include <chrono>
#include <filesystem>
#include <thread>

class Demarrage : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        pc().systeme().definirVariable("LOCALAPPDATA", dossier());
        infosChargees = false;
    }

    // The loader started with the window reads the PC: it must be done before the PC goes.
    void TearDown() override {
        while (pc().fenetre().creee() && !infosChargees) {
            fileUI.vider();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        infosChargees = false;
        infosAffichees.clear();
        TestPC::TearDown();
    }
    bool fichierCree() const { return std::filesystem::exists(dossier() + "/Vellumtide.json"); }
};

TEST_F(Demarrage, AdministrateurVaJusquAuxDonnees) {
    EXPECT_EQ(principal(), 0);
    EXPECT_TRUE(fichierCree());
    EXPECT_TRUE(pc().shell().messages().empty());
    EXPECT_EQ(pc().shell().demandesElevation(), 0);
    EXPECT_EQ(mesures.memoireTotale, pc().systeme().memoire()->totalPhysique);
    EXPECT_EQ(globales.build, 60);
}

TEST_F(Demarrage, SansDroitsLaCopieEleveeReprend) {
    pc().systeme().definirAdministrateur(false);
    EXPECT_EQ(principal(), 0);
    EXPECT_EQ(pc().shell().demandesElevation(), 1);
    EXPECT_TRUE(pc().shell().messages().empty());
    EXPECT_FALSE(fichierCree());
}

TEST_F(Demarrage, ElevationRefuseeUnMessagePuisFin) {
    pc().systeme().definirAdministrateur(false);
    pc().shell().definirReponseElevation(false);
    principal();
    EXPECT_EQ(pc().shell().messages(),
              std::vector<std::string>{
                  "Vellumtide a besoin des droits administrateur pour modifier les réglages de "
                  "Windows."});
    EXPECT_FALSE(fichierCree());
}

TEST_F(Demarrage, EchecGDIPlus) {
    pc().graphique().definirDemarrageGDIPlus(false);
    principal();
    EXPECT_EQ(pc().shell().messages(),
              std::vector<std::string>{"Impossible d'initialiser l'affichage (GDI+)."});
    EXPECT_FALSE(fichierCree());
}

TEST_F(Demarrage, UneAutreCopieTourneDeja) {
    pc().systeme().definirAutreCopie(true);
    principal();
    EXPECT_EQ(pc().shell().autreInstanceMontree(), 1);
    EXPECT_FALSE(fichierCree());
}

TEST_F(Demarrage, UneCopieQuiSeFermeLaissePlace) {
    pc().systeme().definirAutreCopie(true);
    std::thread fermeture([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pc().systeme().definirAutreCopie(false);
    });
    principal();
    fermeture.join();
    EXPECT_EQ(pc().shell().autreInstanceMontree(), 0);
    EXPECT_TRUE(fichierCree());
    EXPECT_FALSE(pc().systeme().verrouInstanceTenu()) << "released when principal returns";
}

TEST(Globales, DrapeauDeDemarrage) {
    const struct {
        std::vector<std::string> arguments;
        bool attendu;
    } cas[] = {
        {{}, false},
        {{"--demarrage"}, true},
        {{"--demarrage", "x"}, true},
        {{"x", "--demarrage"}, false},
        {{"--Demarrage"}, false},
    };
    for (const auto& c : cas) EXPECT_EQ(estDemarrageAuto(c.arguments), c.attendu);
}

// The retired timer setting's backup is undone at start, only at the timer's own key: the
// data file is the user's to edit, the undo runs elevated.
TEST_F(Demarrage, ListeDesReglagesPuisNettoyageDuTimerGlobal) {
    const std::string noyau = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel";
    const std::string service = "SYSTEM\\CurrentControlSet\\Services\\Autre";
    ASSERT_FALSE(regWrite("HKLM", noyau, "GlobalTimerResolutionRequests", 4, {1, 0, 0, 0}));
    chargerDonnees();
    ASSERT_FALSE(sauvegarderJson(
        "timer-global",
        json::array({sauvegardeReg{"HKLM", noyau, "GlobalTimerResolutionRequests", {}},
                     sauvegardeReg{"HKLM", service, "ImagePath", {true, 1, sz("C:\\x.exe")}}})));
    EXPECT_EQ(principal(), 0);
    EXPECT_EQ(reglages().size(), 67u);
    EXPECT_FALSE(regRead("HKLM", noyau, "GlobalTimerResolutionRequests")->Exists);
    EXPECT_FALSE(pc().registre().cleExiste(Racine::HKLM, service));
    EXPECT_FALSE(aSauvegarde("timer-global"));
}

TEST_F(Demarrage, TimerGlobalQuiNePeutEtreRemisResteSansLeReste) {
    const std::string noyau = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel";
    chargerDonnees();
    const sauvegardeReg timer{
        "HKLM", noyau, "GlobalTimerResolutionRequests", {true, 4, {0, 0, 0, 0}}};
    ASSERT_FALSE(sauvegarderJson(
        "timer-global",
        json::array(
            {timer, sauvegardeReg{"HKCU", "Software\\Autre", "V", {true, 4, {1, 0, 0, 0}}}})));
    pc().registre().definirPanne(
        [](Racine, const std::string&, const std::string&) { return echec("Accès refusé."); });
    EXPECT_EQ(principal(), 0);
    pc().registre().definirPanne({});
    EXPECT_EQ(lireSauvegardeJson("timer-global"), json::array({timer}));
}
