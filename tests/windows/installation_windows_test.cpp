#include "contrats/installation_contrat.h"
#include "plateforme/windows/plateforme_windows.h"
#include "windows/soutien.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

namespace {
class InstallationWindowsTest : public ::testing::Test {
  protected:
    std::unique_ptr<ServiceInstallation> installation_ = installationWindows();
    std::unique_ptr<ServiceFichiers> fichiers_ = fichiersWindows();
    DossierTemporaire dossier_{L"Téléchargements é"};
    std::string chemin(const std::string& nom) const { return dossier_.cheminUtf8() + "\\" + nom; }
};

// Other spellings Windows gives one file: a "\\?\" form, another letter case.
TEST_F(InstallationWindowsTest, UnFichierSeReconnaitSousUnAutreNom) {
    const std::string fichier = chemin("Vellumtide installé.exe");
    ASSERT_FALSE(fichiers_->ecrireNouveau(fichier, "MZ"));
    const auto identite = installation_->identite(fichier);
    ASSERT_TRUE(identite);
    for (const std::string& nom : {"\\\\?\\" + fichier, chemin("VELLUMTIDE INSTALLÉ.EXE")}) {
        EXPECT_EQ(installation_->identite(nom), identite) << nom;
    }
    EXPECT_EQ(fichiers_->cheminFinal("\\\\?\\" + fichier).valeur(), fichier);
}

TEST_F(InstallationWindowsTest, LeDossierNEstModifiableQueParLesAdministrateurs) {
    const std::string dossier = chemin("Programs\\Vellumtide");
    ASSERT_FALSE(fichiers_->creerDossiers(dossier));
    EXPECT_FALSE(installation_->dossierProtege(dossier));
    ASSERT_FALSE(installation_->protegerDossier(dossier));
    // Wine 8 accepts a folder's descriptor but keeps none: it answers one made from the Unix
    // permissions.
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) {
        GTEST_SKIP() << "Wine ne garde pas les listes d'accès des dossiers";
    }
    EXPECT_TRUE(installation_->dossierProtege(dossier));
}

// The hidden command gets the path through its environment: "%" and "&" in a name reach it
// as they are, and only that file goes.
TEST_F(InstallationWindowsTest, CommandeCacheeAvecLeCheminDansSonEnvironnement) {
    const std::string cible = chemin("Download Vellumtide 100%PATH% & x.exe");
    const std::string voisin = chemin("Download Vellumtide 100.exe");
    ASSERT_FALSE(fichiers_->ecrireNouveau(cible, "MZ"));
    ASSERT_FALSE(fichiers_->ecrireNouveau(voisin, "MZ"));
    wchar_t systeme[MAX_PATH];
    ASSERT_NE(GetSystemDirectoryW(systeme, MAX_PATH), 0u);
    std::string sys;
    for (const wchar_t* c = systeme; *c; ++c) sys.push_back(static_cast<char>(*c));
    const std::string ligne = "\"" + sys + "\\cmd.exe\" /d /c \"del /f /q \"%VT_CIBLE%\"\"";
    ASSERT_FALSE(installation_->demarrerCache(sys + "\\cmd.exe", ligne,
                                              {{"VT_CIBLE", installation_->cheminCourt(cible)}}));
    for (int i = 0; i < 100 && fichiers_->existe(cible); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(fichiers_->existe(cible));
    EXPECT_TRUE(fichiers_->existe(voisin));
}
}  // namespace

namespace {
class InstallationWindowsContrat : public ContratInstallation {
  protected:
    ServiceInstallation& installation() override { return *installation_; }
    ServiceFichiers& fichiers() override { return *fichiers_; }
    std::string dossierEssai() override { return dossier_.cheminUtf8(); }

  private:
    std::unique_ptr<ServiceInstallation> installation_ = installationWindows();
    std::unique_ptr<ServiceFichiers> fichiers_ = fichiersWindows();
    DossierTemporaire dossier_{L"contrat installation"};
};
}  // namespace

CONTRAT_INSTALLATION(InstallationWindowsContrat)
