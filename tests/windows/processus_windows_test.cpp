#include "contrats/processus_contrat.h"
#include "core/win32.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"
#include "tools/commande_desinstallation.h"
#include "windows/soutien.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {
// The listing the helper prints for the arguments it received.
std::string listeAttendue(const std::vector<std::string>& arguments) {
    std::string texte = "n=" + std::to_string(arguments.size()) + "\n";
    for (const auto& argument : arguments) {
        char paire[3];
        for (unsigned char c : argument) {
            std::snprintf(paire, sizeof paire, "%02x", c);
            texte += paire;
        }
        texte += "\n";
    }
    return texte;
}

// Concatenations built from a string, not a literal: GCC 12 reports a false overlap for
// a literal added in front of a temporary string.
std::string entreGuillemets(const std::string& texte) { return std::string("\"") + texte + "\""; }

class ProcessusWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override { installerPlateforme(plateformeWindows()); }
    void TearDown() override { installerPlateforme({}); }

    static std::string enfant() { return depuisUtf16(cheminAide(L"enfant")); }
    static long enfantsVivants() {
        const auto noms = processusWindows()->nomsProcessus();
        return std::count(noms.begin(), noms.end(), "enfant.exe");
    }
};

class ProcessusWindowsContrat : public ContratProcessus {
  protected:
    ServiceProcessus& processus() override { return *processus_; }
    std::string programmeQuiRepond() override { return enfant(); }
    std::string programmeQuiBloque() override { return enfant(); }
    std::vector<std::string> argumentsBloque() override { return {"--dormir", "60000"}; }
    std::string ligneBloque() override { return "enfant --dormir 60000"; }

  private:
    static std::string enfant() { return depuisUtf16(cheminAide(L"enfant")); }
    std::unique_ptr<ServiceProcessus> processus_ = processusWindows();
};

struct CasArgument {
    const char* nom;
    std::string argument;
};

const std::vector<CasArgument> casArguments = {
    {"simple", "simple"},
    {"espaces", "deux mots  et plus"},
    {"tabulation", "a\tb"},
    {"guillemet", "guillemet\"dedans"},
    {"entoure", "\"entoure\""},
    {"barreFinaleSansEspace", "fin\\"},
    {"barresFinalesAvecEspace", "fin avec espace\\\\"},
    {"barresAvantGuillemet", "a\\\\\"b"},
    {"barresSeules", "a\\\\b c"},
    {"unc", "\\\\serveur\\partage dossier\\"},
    {"vide", ""},
    {"espaceSeul", " "},
    {"nonAscii", "é 日本"},
};

// Every argument reaches the child exactly, alone and all on one command line, through
// the service and through the program's own runner.
TEST_F(ProcessusWindowsTest, ArgumentsRecusALIdentique) {
    std::vector<std::string> tous;
    for (const auto& cas : casArguments) {
        SCOPED_TRACE(cas.nom);
        const auto direct = processusWindows()->lancer(enfant(), {cas.argument}, delaiOutil);
        EXPECT_FALSE(direct.erreur);
        EXPECT_EQ(direct.sortie, listeAttendue({cas.argument}));
        EXPECT_EQ(lancer(enfant(), {cas.argument}).sortie, listeAttendue({cas.argument}));
        tous.push_back(cas.argument);
    }
    EXPECT_EQ(lancer(enfant(), tous).sortie, listeAttendue(tous));
    EXPECT_EQ(lancer(enfant(), {}).sortie, listeAttendue({}));
}

// A child still running at the limit is ended, and the call returns soon after; one that ends
// in time gives its output and exit as without a limit.
TEST_F(ProcessusWindowsTest, EnfantEnRetardTermineALaLimite) {
    const auto debut = std::chrono::steady_clock::now();
    const auto lent =
        processusWindows()->lancer(enfant(), {"--dormir", "60000"}, std::chrono::milliseconds(300));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
    ASSERT_TRUE(lent.erreur);
    EXPECT_TRUE(estDelaiEcoule(lent.erreur));
    const auto vif = lancer(enfant(), {"--melange"}, std::chrono::seconds(30));
    EXPECT_FALSE(vif.erreur);
    EXPECT_EQ(vif.sortie, "sortie 1\nerreur 1\nsortie 2\n");
    const auto code = lancer(enfant(), {"--code", "3"}, std::chrono::seconds(30));
    ASSERT_TRUE(code.erreur);
    EXPECT_EQ(code.erreur->texte, texteStatutSortie(3));
}

TEST_F(ProcessusWindowsTest, SortiesMeleesDansLOrdreEtStatutDeSortie) {
    auto melange = lancer(enfant(), {"--melange"});
    EXPECT_FALSE(melange.erreur);
    EXPECT_EQ(melange.sortie, "sortie 1\nerreur 1\nsortie 2\n");

    auto erreur = lancer(enfant(), {"--stderr"});
    ASSERT_TRUE(erreur.erreur);
    EXPECT_EQ(erreur.erreur->texte, "exit status 1");
    EXPECT_EQ(erreur.sortie, "rien sur la sortie standard\n");

    auto code = lancer(enfant(), {"--code", "259"});
    ASSERT_TRUE(code.erreur);
    EXPECT_EQ(code.erreur->texte, "exit status 259");
}

// An access violation nothing handles runs the last act, then ends the process with the
// fault's code.
TEST_F(ProcessusWindowsTest, FauteMaterielleRendLaMain) {
    const auto faute = lancer(enfant(), {"--faute"});
    EXPECT_EQ(faute.sortie, "rendu\n");
    ASSERT_TRUE(faute.erreur);
    EXPECT_EQ(faute.erreur->texte, "exit status " + std::to_string(EXCEPTION_ACCESS_VIOLATION));
}

// A test whose worker faults fails its whole run, with the fault's code, instead of ending it
// early as a success.
TEST_F(ProcessusWindowsTest, UneFauteDansLesTestsFaitEchouerLaSuite) {
    const auto suite = lancer(depuisUtf16(cheminAide(L"tests_windows")),
                              {"--gtest_also_run_disabled_tests",
                               "--gtest_filter=GardeFaute.DISABLED_FauteDansUnTravailleur"});
    ASSERT_TRUE(suite.erreur);
    EXPECT_EQ(suite.erreur->texte, "exit status " + std::to_string(EXCEPTION_ACCESS_VIOLATION));
}

// More than the pipe holds: the output is drained while the child runs.
TEST_F(ProcessusWindowsTest, GrandeSortieSansBlocage) {
    auto sortie = lancer(enfant(), {"--beaucoup"});
    EXPECT_FALSE(sortie.erreur);
    EXPECT_EQ(sortie.sortie, std::string(1 << 20, 'x'));
}

// Only the output pipe is handed down: a child never keeps open the handles, pipes
// included, that other threads are handing to their own children at the same moment.
TEST_F(ProcessusWindowsTest, SeulLeTuyauEstHerite) {
    SECURITY_ATTRIBUTES heritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE evenement = CreateEventW(&heritable, TRUE, FALSE, nullptr);
    ASSERT_NE(evenement, nullptr);
    const auto valeur = std::to_string(reinterpret_cast<std::uintptr_t>(evenement));
    const auto sortie = lancer(enfant(), {"--poignee", valeur});
    CloseHandle(evenement);
    EXPECT_EQ(sortie.sortie, "absente");
}

TEST_F(ProcessusWindowsTest, EnvironnementEtDossierCourantHerites) {
    DossierTemporaire dossier(L"dossier-é");
    wchar_t avant[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, avant);
    ASSERT_TRUE(SetCurrentDirectoryW(dossier.chemin().c_str()));
    SetEnvironmentVariableW(L"VELLUMTIDE_ESSAI", L"valeur é");
    const auto courant = lancer(enfant(), {"--dossier"});
    const auto variable = lancer(enfant(), {"--variable", "VELLUMTIDE_ESSAI"});
    SetEnvironmentVariableW(L"VELLUMTIDE_ESSAI", nullptr);
    SetCurrentDirectoryW(avant);
    EXPECT_EQ(courant.sortie, dossier.cheminUtf8());
    EXPECT_EQ(variable.sortie, "valeur é");
}

TEST_F(ProcessusWindowsTest, OutilsPrisDansLesDossiersSysteme) {
    for (const char* nom : {"cmd", "cmd.exe", "CMD.EXE"}) {
        SCOPED_TRACE(nom);
        auto sortie = lancer(nom, {"/c", "echo", "bonjour"});
        EXPECT_FALSE(sortie.erreur);
        EXPECT_EQ(sortie.sortie, "bonjour\r\n");
    }
}

// A copy planted in the current folder or beside the program is never started.
TEST_F(ProcessusWindowsTest, OutilPlanteRefuse) {
    DossierTemporaire dossier;
    const std::wstring plante = dossier.chemin() + L"\\outilplante.exe";
    const std::wstring voisin = cheminAide(L"outilvoisin");
    ASSERT_TRUE(CopyFileW(cheminAide(L"enfant").c_str(), plante.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(cheminAide(L"enfant").c_str(), voisin.c_str(), FALSE));
    wchar_t avant[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, avant);
    ASSERT_TRUE(SetCurrentDirectoryW(dossier.chemin().c_str()));
    const auto courant = lancer("outilplante", {"x"});
    const auto courantExe = lancer("outilplante.exe", {"x"});
    const auto relatif = lancer(".\\outilplante.exe", {"x"});
    const auto aCote = lancer("outilvoisin", {"x"});
    SetCurrentDirectoryW(avant);
    DeleteFileW(voisin.c_str());

    ASSERT_TRUE(courant.erreur);
    EXPECT_EQ(courant.erreur->texte, "programme introuvable : outilplante");
    EXPECT_EQ(courant.sortie, "");
    ASSERT_TRUE(courantExe.erreur);
    EXPECT_EQ(courantExe.erreur->texte, "programme introuvable : outilplante.exe");
    ASSERT_TRUE(relatif.erreur);
    EXPECT_EQ(relatif.erreur->texte, "programme introuvable : .\\outilplante.exe");
    ASSERT_TRUE(aCote.erreur);
    EXPECT_EQ(aCote.erreur->texte, "programme introuvable : outilvoisin");
    // The same copy named by its full path runs.
    EXPECT_EQ(lancer(depuisUtf16(plante), {"x"}).sortie, listeAttendue({"x"}));
}

TEST_F(ProcessusWindowsTest, DemarrageImpossibleDonneLeTexteDuSysteme) {
    auto sortie = lancer("C:\\nulle\\part\\absent.exe", {});
    ASSERT_TRUE(sortie.erreur);
    EXPECT_FALSE(sortie.erreur->texte.empty());
    EXPECT_EQ(sortie.erreur->texte.find("exit status"), std::string::npos);
}

// The raw command line is given verbatim: the child splits it itself.
TEST_F(ProcessusWindowsTest, LigneBruteTransmiseTelleQuelle) {
    DossierTemporaire dossier;
    const std::string fichier = dossier.cheminUtf8() + "\\liste.txt";
    auto demarre = processusWindows()->demarrerBrut(
        enfant(), "enfant --vers " + entreGuillemets(fichier) + " \"a b\"  c\\\"d \"\" e\\\\",
        Jeton::programme);
    ASSERT_TRUE(demarre.ok()) << demarre.erreur().texte;
    EXPECT_FALSE((*demarre)->attendre(delaiOutil));
    EXPECT_EQ(fichiersWindows()->lire(fichier).valeur(),
              listeAttendue({"a b", "c\"d", "", "e\\\\"}));

    auto code = processusWindows()->demarrerBrut(enfant(), "enfant --code 7", Jeton::programme);
    ASSERT_TRUE(code.ok());
    auto statut = (*code)->attendre(delaiOutil);
    ASSERT_TRUE(statut);
    EXPECT_EQ(statut->texte, "exit status 7");

    auto plante = processusWindows()->demarrerBrut("outilplante", "outilplante", Jeton::programme);
    ASSERT_FALSE(plante.ok());
    EXPECT_EQ(plante.erreur().texte, "programme introuvable : outilplante");
}

// An uninstall command with spaces and quotes reaches the program as written, run directly
// or through cmd.exe.
TEST_F(ProcessusWindowsTest, DesinstallationDirecteOuParCmd) {
    DossierTemporaire dossier(L"désinstallation");
    // cmd.exe starts programs from drive paths only, as an installed uninstaller has.
    const std::wstring desinstalleur = dossier.chemin() + L"\\unins000.exe";
    ASSERT_TRUE(CopyFileW(cheminAide(L"enfant").c_str(), desinstalleur.c_str(), FALSE));
    const std::string fichier = dossier.cheminUtf8() + "\\liste.txt";
    const std::string commande = entreGuillemets(depuisUtf16(desinstalleur)) + " --vers " +
                                 entreGuillemets(fichier) + " \"deux mots\" /quiet";
    constexpr auto limite = std::chrono::minutes(1);
    EXPECT_FALSE(executerDesinstallation(commande, Jeton::programme, limite));
    auto lu = fichiersWindows()->lire(fichier);
    ASSERT_TRUE(lu.ok()) << lu.erreur().texte;
    EXPECT_EQ(*lu, listeAttendue({"deux mots", "/quiet"}));
    ASSERT_TRUE(DeleteFileW(versUtf16(fichier)->c_str()));
    EXPECT_FALSE(executer("cmd.exe", ligneExecuter(commande), Jeton::programme, limite));
    lu = fichiersWindows()->lire(fichier);
    ASSERT_TRUE(lu.ok()) << lu.erreur().texte;
    EXPECT_EQ(*lu, listeAttendue({"deux mots", "/quiet"}));

    auto code = executerDesinstallation(entreGuillemets(depuisUtf16(desinstalleur)) + " --code 3",
                                        Jeton::programme, limite);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->texte, "exit status 3");
}

// A child that hangs, and the grandchild it started holding its output, are ended at the
// limit: the call comes back, and neither is left running.
TEST_F(ProcessusWindowsTest, EnfantEtPetitEnfantArretesAuDelai) {
    const auto enfantsAvant = enfantsVivants();
    const auto sortie = lancer(enfant(), {"--famille", "60000", enfant()}, std::chrono::seconds(2));
    ASSERT_TRUE(sortie.erreur);
    EXPECT_EQ(sortie.erreur->texte, delaiEcoule().texte) << sortie.sortie;
    EXPECT_EQ(enfantsVivants(), enfantsAvant);
}
}  // namespace

CONTRAT_PROCESSUS(ProcessusWindowsContrat)

// A per-user uninstaller starts with the desktop shell's rights; without a shell to take them
// from it is refused, never run with the program's own.
TEST_F(ProcessusWindowsTest, JetonDeLUtilisateurPrisAuShell) {
    auto demarre =
        processusWindows()->demarrerBrut(enfant(), "enfant --code 4", Jeton::utilisateur);
    if (!GetShellWindow()) {
        ASSERT_FALSE(demarre.ok());
        EXPECT_EQ(demarre.erreur().texte, "impossible de trouver la session de l'utilisateur");
        return;
    }
    ASSERT_TRUE(demarre.ok()) << demarre.erreur().texte;
    EXPECT_EQ((*demarre)->attendre(delaiOutil)->texte, "exit status 4");
}
