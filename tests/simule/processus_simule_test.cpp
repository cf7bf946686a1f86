#include "processus_simule.h"
#include "contrats/processus_contrat.h"
#include "core/win32.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <future>

namespace {
constexpr std::chrono::milliseconds limiteSimulee = std::chrono::seconds(5);

GestionnaireOutil repondre(std::string sortie, std::uint32_t code) {
    return [sortie, code](const AppelOutil&) { return ReponseOutil{sortie, code}; };
}

class ProcessusSimuleContrat : public ContratProcessus {
  protected:
    void SetUp() override {
        processus_.definir("repond", repondre("", 0));
        processus_.definir("enfant", repondre("", 0));
        processus_.bloquer("enfant");
    }
    ServiceProcessus& processus() override { return processus_; }
    std::string programmeQuiRepond() override { return "repond"; }
    std::string programmeQuiBloque() override { return "enfant"; }
    std::vector<std::string> argumentsBloque() override { return {"--dormir", "60000"}; }
    std::string ligneBloque() override { return "enfant --dormir 60000"; }

    ProcessusSimule processus_;
};
}  // namespace

CONTRAT_PROCESSUS(ProcessusSimuleContrat)

// Each call ended at its limit is told apart, with the rights it ran with.
TEST(ProcessusSimule, OutilBloqueArreteEtJetonRetenu) {
    ProcessusSimule processus;
    processus.bloquer("Remove.exe");
    EXPECT_EQ(processus.lancer("remove", {"a"}, limiteSimulee).erreur->texte, delaiEcoule().texte);
    auto demarre = processus.demarrerBrut("C:\\x\\remove.exe", "remove b", Jeton::utilisateur);
    ASSERT_TRUE(demarre.ok());
    EXPECT_EQ((*demarre)->attendre(limiteSimulee)->texte, delaiEcoule().texte);
    const auto arretes = processus.arretes();
    ASSERT_EQ(arretes.size(), 2u);
    EXPECT_EQ(arretes[0].arguments, std::vector<std::string>{"a"});
    EXPECT_EQ(arretes[1].ligneBrute, "remove b");
    EXPECT_EQ(arretes[1].jeton, Jeton::utilisateur);
    EXPECT_EQ(processus.appels()[0].jeton, Jeton::programme);
}

TEST(ProcessusSimule, UnOutilSeTrouveSousToutesSesEcritures) {
    ProcessusSimule processus;
    processus.definir("PowerCfg.exe", repondre("ok", 0));
    for (const char* nom : {"powercfg", "POWERCFG.EXE", "powercfg.exe",
                            "C:\\Windows\\System32\\powercfg.exe", "C:/Windows/powercfg"}) {
        SCOPED_TRACE(nom);
        const auto sortie = processus.lancer(nom, {}, limiteSimulee);
        EXPECT_FALSE(sortie.erreur);
        EXPECT_EQ(sortie.sortie, "ok");
    }
    for (const char* nom : {"powercfgx", "powercfg.com", "cfg", ""}) {
        SCOPED_TRACE(nom);
        const auto sortie = processus.lancer(nom, {}, limiteSimulee);
        ASSERT_TRUE(sortie.erreur);
        EXPECT_EQ(sortie.erreur->texte, std::string("programme introuvable : ") + nom);
        EXPECT_TRUE(sortie.sortie.empty());
    }
}

TEST(ProcessusSimule, ChaqueAppelEstEnregistreTelQuel) {
    ProcessusSimule processus;
    processus.definir("cmd", repondre("", 0));
    processus.lancer("Outil.exe", {"/a", "deux mots", ""}, limiteSimulee);
    ASSERT_TRUE(
        processus.demarrerBrut("cmd.exe", "cmd.exe /d /c \"x \"y\"\"", Jeton::programme).ok());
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
    const auto sortie = processus.lancer("schtasks", {"/query"}, limiteSimulee);
    ASSERT_TRUE(sortie.erreur);
    EXPECT_EQ(sortie.erreur->texte, texteStatutSortie(1));
    EXPECT_EQ(sortie.sortie, "ERREUR : accès refusé.\r\n");
}

TEST(ProcessusSimule, OutilRetireOuRemplace) {
    ProcessusSimule processus;
    processus.definir("winget", repondre("a", 0));
    processus.definir("WINGET.exe", repondre("b", 0));
    EXPECT_EQ(processus.lancer("winget", {}, limiteSimulee).sortie, "b");
    processus.retirer("winget.exe");
    EXPECT_TRUE(processus.lancer("winget", {}, limiteSimulee).erreur);
    EXPECT_FALSE(processus.demarrerBrut("winget", "winget", Jeton::programme).ok());
}

TEST(ProcessusSimule, DemarrageBrutRepondAuMomentDAttendre) {
    ProcessusSimule processus;
    int executions = 0;
    processus.definir("cmd", [&executions](const AppelOutil& appel) {
        ++executions;
        return ReponseOutil{"", appel.ligneBrute == "cmd.exe /c echec" ? 5u : 0u};
    });
    auto reussi = processus.demarrerBrut("cmd.exe", "cmd.exe /c ok", Jeton::programme);
    auto echoue = processus.demarrerBrut("cmd.exe", "cmd.exe /c echec", Jeton::programme);
    ASSERT_TRUE(reussi.ok());
    ASSERT_TRUE(echoue.ok());
    EXPECT_EQ(executions, 0);
    EXPECT_FALSE((*reussi)->attendre(limiteSimulee));
    ASSERT_TRUE((*echoue)->attendre(limiteSimulee));
    EXPECT_EQ((*echoue)->attendre(limiteSimulee)->texte, texteStatutSortie(5));
    EXPECT_EQ(executions, 2);
}

class ProcessusSurLePC : public TestPC {};

// An uninstaller that never ends: `executer` gives up and ends it.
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
        executer("cmd.exe", ligneExecuter("\"C:\\Program Files\\Jeu\\unins000.exe\" /SILENT"),
                 Jeton::programme, std::chrono::milliseconds(50));
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, "la désinstallation prend trop de temps");
    const auto appels = pc().processus().appels();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].ligneBrute,
              "cmd.exe /d /c \"\"C:\\Program Files\\Jeu\\unins000.exe\" /SILENT\"");
    EXPECT_EQ(pc().processus().arretes().size(), 1u);
    auto finie = termine->get_future();
    fin.set_value();
    finie.wait();
}

TEST_F(ProcessusSurLePC, DesinstallationQuiEchoue) {
    pc().processus().definir("cmd", repondre("", 1603));
    const auto statut = executer("cmd.exe", ligneExecuter("msiexec /x {1234} /qn"),
                                 Jeton::programme, limiteSimulee);
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, texteStatutSortie(1603));
}
