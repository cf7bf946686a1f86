#include "processus_simule.h"
#include "core/win32.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <future>

namespace {
GestionnaireOutil repondre(std::string sortie, std::uint32_t code) {
    return [sortie, code](const AppelOutil&) { return ReponseOutil{sortie, code}; };
}
}  // namespace

TEST(ProcessusSimule, UnOutilSeTrouveSousToutesSesEcritures) {
    ProcessusSimule processus;
    processus.definir("PowerCfg.exe", repondre("ok", 0));
    for (const char* nom : {"powercfg", "POWERCFG.EXE", "powercfg.exe",
                            "C:\\Windows\\System32\\powercfg.exe", "C:/Windows/powercfg"}) {
        SCOPED_TRACE(nom);
        const auto sortie = processus.lancer(nom, {});
        EXPECT_FALSE(sortie.erreur);
        EXPECT_EQ(sortie.sortie, "ok");
    }
    for (const char* nom : {"powercfgx", "powercfg.com", "cfg", ""}) {
        SCOPED_TRACE(nom);
        const auto sortie = processus.lancer(nom, {});
        ASSERT_TRUE(sortie.erreur);
        EXPECT_EQ(sortie.erreur->texte, std::string("programme introuvable : ") + nom);
        EXPECT_TRUE(sortie.sortie.empty());
    }
}

TEST(ProcessusSimule, ChaqueAppelEstEnregistreTelQuel) {
    ProcessusSimule processus;
    processus.definir("cmd", repondre("", 0));
    processus.lancer("Outil.exe", {"/a", "deux mots", ""});
    ASSERT_TRUE(processus.demarrerBrut("cmd.exe", "cmd.exe /d /c \"x \"y\"\"").ok());
    const auto appels = processus.appels();
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0].programme, "Outil.exe");
    EXPECT_EQ(appels[0].arguments, (std::vector<std::string>{"/a", "deux mots", ""}));
    EXPECT_FALSE(appels[0].ligneBrute);
    EXPECT_EQ(appels[1].programme, "cmd.exe");
    EXPECT_TRUE(appels[1].arguments.empty());
    EXPECT_EQ(appels[1].ligneBrute, "cmd.exe /d /c \"x \"y\"\"");
}

// The output comes back with the error, as from a real tool failing.
TEST(ProcessusSimule, CodeDeSortieNonNul) {
    ProcessusSimule processus;
    processus.definir("schtasks", repondre("ERREUR : accès refusé.\r\n", 1));
    const auto sortie = processus.lancer("schtasks", {"/query"});
    ASSERT_TRUE(sortie.erreur);
    EXPECT_EQ(sortie.erreur->texte, texteStatutSortie(1));
    EXPECT_EQ(sortie.sortie, "ERREUR : accès refusé.\r\n");
}

TEST(ProcessusSimule, OutilRetireOuRemplace) {
    ProcessusSimule processus;
    processus.definir("winget", repondre("a", 0));
    processus.definir("WINGET.exe", repondre("b", 0));
    EXPECT_EQ(processus.lancer("winget", {}).sortie, "b");
    processus.retirer("winget.exe");
    EXPECT_TRUE(processus.lancer("winget", {}).erreur);
    EXPECT_FALSE(processus.demarrerBrut("winget", "winget").ok());
}

TEST(ProcessusSimule, DemarrageBrutRepondAuMomentDAttendre) {
    ProcessusSimule processus;
    int executions = 0;
    processus.definir("cmd", [&executions](const AppelOutil& appel) {
        ++executions;
        return ReponseOutil{"", appel.ligneBrute == "cmd.exe /c echec" ? 5u : 0u};
    });
    auto reussi = processus.demarrerBrut("cmd.exe", "cmd.exe /c ok");
    auto echoue = processus.demarrerBrut("cmd.exe", "cmd.exe /c echec");
    ASSERT_TRUE(reussi.ok());
    ASSERT_TRUE(echoue.ok());
    EXPECT_EQ(executions, 0);
    EXPECT_FALSE((*reussi)->attendre());
    ASSERT_TRUE((*echoue)->attendre());
    EXPECT_EQ((*echoue)->attendre()->texte, texteStatutSortie(5));
    EXPECT_EQ(executions, 2);
}

class ProcessusSurLePC : public TestPC {};

// An uninstaller that never ends: `executer` gives up, and the child ends later on its own.
TEST_F(ProcessusSurLePC, DesinstallationQuiNeFinitPas) {
    std::promise<void> fin;
    auto termine = std::make_shared<std::promise<void>>();
    pc().processus().definir("cmd",
                             [attente = fin.get_future().share(), termine](const AppelOutil&) {
                                 attente.wait();
                                 termine->set_value();
                                 return ReponseOutil{"", 0};
                             });
    const auto statut =
        executer("\"C:\\Program Files\\Jeu\\unins000.exe\" /SILENT", std::chrono::milliseconds(50));
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, "la désinstallation prend trop de temps");
    const auto appels = pc().processus().appels();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].ligneBrute,
              "cmd.exe /d /c \"\"C:\\Program Files\\Jeu\\unins000.exe\" /SILENT\"");
    auto finie = termine->get_future();
    fin.set_value();
    finie.wait();
}

TEST_F(ProcessusSurLePC, DesinstallationQuiEchoue) {
    pc().processus().definir("cmd", repondre("", 1603));
    const auto statut = executer("msiexec /x {1234} /qn");
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, texteStatutSortie(1603));
}
