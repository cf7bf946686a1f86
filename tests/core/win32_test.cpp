#include "core/win32.h"

#include "test_pc.h"

#include <future>

class Commandes : public TestPC {};

TEST_F(Commandes, PsPasseLeScriptEnUnArgumentEtRogneLaSortie) {
    pc().processus().definir("powershell", [](const AppelOutil&) {
        return ReponseOutil{"\r\n  12 \r\n", 0};
    });
    EXPECT_EQ(ps("Get-Date; Write-Output 12"), "12");
    const auto appel = pc().processus().appels().back();
    EXPECT_EQ(appel.programme, "powershell.exe");
    EXPECT_EQ(appel.arguments,
              (std::vector<std::string>{
                  "-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
                  "$ErrorActionPreference='SilentlyContinue'; "
                  "[Console]::OutputEncoding=[Text.Encoding]::UTF8;Get-Date; Write-Output 12"}));
}

TEST_F(Commandes, LancerRendSortieEtErreur) {
    pc().processus().definir("outil", [](const AppelOutil&) { return ReponseOutil{"non", 1}; });
    const auto sortie = lancer("outil", {});
    EXPECT_EQ(sortie.sortie, "non");
    ASSERT_TRUE(sortie.erreur);
    EXPECT_EQ(sortie.erreur->texte, "exit status 1");
    EXPECT_TRUE(lancer("absent", {}).erreur);
    EXPECT_EQ(ps("x"), "") << "a missing PowerShell is not reported";
}

TEST_F(Commandes, ExecuterPasseLaLigneTelleQuelle) {
    const std::string ligne = R"("C:\Program Files\Jeu\unins000.exe" /SILENT "/LOG=C:\a b.txt")";
    EXPECT_EQ(ligneExecuter(ligne), "cmd.exe /d /c \"" + ligne + "\"");
    const auto executerParCmd = [&] {
        return executer("cmd.exe", ligneExecuter(ligne), Jeton::programme, std::chrono::minutes(1));
    };
    pc().processus().definir("cmd", [](const AppelOutil&) { return ReponseOutil{"", 0}; });
    EXPECT_FALSE(executerParCmd());
    const auto appel = pc().processus().appels().back();
    EXPECT_EQ(appel.ligneBrute, ligneExecuter(ligne));
    pc().processus().definir("cmd", [](const AppelOutil&) { return ReponseOutil{"", 3}; });
    EXPECT_EQ(executerParCmd()->texte, "exit status 3");
    pc().processus().retirer("cmd");
    EXPECT_TRUE(executerParCmd());
}

TEST_F(Commandes, ExecuterAbandonneApresLeDelai) {
    auto fin = std::make_shared<std::promise<void>>();
    pc().processus().definir("cmd", outilQuiPend(fin->get_future().share()));
    const auto statut = executer("cmd.exe", ligneExecuter("lent.exe"), Jeton::programme,
                                 std::chrono::milliseconds(50));
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, "la désinstallation prend trop de temps");
    EXPECT_EQ(pc().processus().arretes().size(), 1u) << "ended, not left running";
    fin->set_value();
}

TEST_F(Commandes, LancerAbandonneApresLeDelaiEtRendLaSortieAvant) {
    auto fin = std::make_shared<std::promise<void>>();
    pc().processus().definir("powershell", outilQuiPend(fin->get_future().share(), {"tard", 0}));
    const auto lente = lancer("powershell.exe", {"-Command", "x"}, std::chrono::milliseconds(50));
    EXPECT_TRUE(delaiDepasse(lente.erreur));
    EXPECT_EQ(lente.sortie, "");
    fin->set_value();
    pc().processus().definir("outil", [](const AppelOutil&) { return ReponseOutil{"vite", 0}; });
    const auto rapide = lancer("outil", {}, std::chrono::seconds(30));
    EXPECT_FALSE(rapide.erreur);
    EXPECT_EQ(rapide.sortie, "vite");
}

TEST_F(Commandes, ChargerImage) {
    EXPECT_EQ(chargerImage({}), nullptr);
    EXPECT_EQ(chargerImage({1, 2, 3}), nullptr);
}
