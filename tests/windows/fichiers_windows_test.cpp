#include "contrats/services_contrat.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"
#include "windows/soutien.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class FichiersWindowsTest : public ::testing::Test {
  protected:
    std::unique_ptr<ServiceFichiers> fichiers_ = fichiersWindows();
    DossierTemporaire dossier_{L"Élodie 日本"};
    std::string chemin(const std::string& nom) const { return dossier_.cheminUtf8() + "\\" + nom; }
};

TEST_F(FichiersWindowsTest, AllerRetourSousUnCheminNonAscii) {
    const std::string fichier = chemin("données é.json");
    const std::string contenu = std::string("{\"nom\": \"Élodie\"}\n") + '\0' + "\xff";
    EXPECT_FALSE(fichiers_->existe(fichier));
    ASSERT_FALSE(fichiers_->ecrireNouveau(fichier, contenu));
    EXPECT_TRUE(fichiers_->existe(fichier));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), contenu);

    ASSERT_FALSE(fichiers_->ecrireAtomique(fichier, "court"));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), "court");
    ASSERT_FALSE(fichiers_->ecrireAtomique(fichier, ""));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), "");

    const std::string autre = chemin("renommé.json");
    ASSERT_FALSE(fichiers_->ecrireNouveau(autre, "ancien"));
    ASSERT_FALSE(fichiers_->renommer(fichier, autre));
    EXPECT_FALSE(fichiers_->existe(fichier));
    EXPECT_EQ(fichiers_->lire(autre).valeur(), "");
}

TEST_F(FichiersWindowsTest, EchecsAvecLeTexteDuSysteme) {
    auto absent = fichiers_->lire(chemin("absent"));
    ASSERT_FALSE(absent.ok());
    EXPECT_FALSE(absent.erreur().texte.empty());
    EXPECT_TRUE(fichiers_->ecrireNouveau(chemin("sans\\dossier\\x"), "x"));
    EXPECT_TRUE(fichiers_->ecrireAtomique(chemin("sans\\dossier\\x"), "x"));
    EXPECT_TRUE(fichiers_->renommer(chemin("absent"), chemin("autre")));
}

// The remains of a killed writer go at the next write; a failed write leaves none.
TEST_F(FichiersWindowsTest, TemporairesAbandonnesNettoyes) {
    const std::string fichier = chemin("Vellumtide.json");
    ASSERT_FALSE(fichiers_->ecrireNouveau(fichier + ".vtmp-999999-1", "reste d'un écrivain tué"));
    ASSERT_FALSE(fichiers_->ecrireNouveau(chemin("Autre.json.vtmp-999999-1"), "pas le nôtre"));
    ASSERT_FALSE(fichiers_->ecrireAtomique(fichier, "neuf"));
    EXPECT_FALSE(fichiers_->existe(fichier + ".vtmp-999999-1"));
    EXPECT_TRUE(fichiers_->existe(chemin("Autre.json.vtmp-999999-1")));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), "neuf");
}

// A new file only: whatever holds the name already is left as it is.
TEST_F(FichiersWindowsTest, NouveauFichierSeulement) {
    const std::string fichier = chemin("Vellumtide.json.endommage-1765000000");
    ASSERT_FALSE(fichiers_->ecrireNouveau(fichier, "copie"));
    EXPECT_TRUE(fichiers_->ecrireNouveau(fichier, "autre"));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), "copie");
}

// The links ctest plants in drive_c (Wine makes none itself): neither the file a link points
// at nor the missing one a dangling link names is ever written.
TEST_F(FichiersWindowsTest, NouveauFichierJamaisAuTraversDUnLien) {
    const char* liens = std::getenv("VELLUMTIDE_LIENS");
    if (!liens || !*liens) GTEST_SKIP() << "links are planted by ctest only";
    const std::string dossier = liens;
    ASSERT_EQ(fichiers_->lire(dossier + "\\victime.txt").valeur(), "intact");
    for (const char* lien : {"lien", "lien-pendant"}) {
        EXPECT_TRUE(fichiers_->ecrireNouveau(dossier + "\\" + lien, "octets plantés")) << lien;
    }
    EXPECT_EQ(fichiers_->lire(dossier + "\\victime.txt").valeur(), "intact");
    EXPECT_FALSE(fichiers_->existe(dossier + "\\absente.txt"));
}
}  // namespace

namespace {
class ServicesWindowsContrat : public ContratServices {
  protected:
    ServiceShell& shell() override { return *shell_; }
    ServiceFichiers& fichiers() override { return *fichiers_; }
    std::string dossierEssai() override { return dossier_.cheminUtf8(); }

  private:
    std::unique_ptr<ServiceShell> shell_ = shellWindows();
    std::unique_ptr<ServiceFichiers> fichiers_ = fichiersWindows();
    DossierTemporaire dossier_;
};
}  // namespace

CONTRAT_SERVICES(ServicesWindowsContrat)

// The dialog's filter and the shell's source list: pairs of texts, each ended by a zero,
// then one more.
TEST(ListeDoubleNul, TextesSeparesParDesZeros) {
    EXPECT_EQ(listeDoubleNul({"Jeux (*.exe)", "*.exe"}).valeur(),
              std::wstring(L"Jeux (*.exe)\0*.exe\0\0", 20));
    EXPECT_EQ(listeDoubleNul({"é"}).valeur(), std::wstring(L"\u00e9\0\0", 3));
    EXPECT_EQ(listeDoubleNul({}).valeur(), std::wstring(1, L'\0'));
    EXPECT_EQ(listeDoubleNul({"a", std::string("b\0c", 3)}).erreur().texte, caractereNul().texte);
}
