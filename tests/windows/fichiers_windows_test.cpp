#include "plateforme/windows/plateforme_windows.h"
#include "windows/soutien.h"

#include <gtest/gtest.h>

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
    ASSERT_FALSE(fichiers_->ecrire(fichier, contenu));
    EXPECT_TRUE(fichiers_->existe(fichier));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), contenu);

    ASSERT_FALSE(fichiers_->ecrireAtomique(fichier, "court"));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), "court");
    ASSERT_FALSE(fichiers_->ecrire(fichier, ""));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), "");

    const std::string autre = chemin("renommé.json");
    ASSERT_FALSE(fichiers_->ecrire(autre, "ancien"));
    ASSERT_FALSE(fichiers_->renommer(fichier, autre));
    EXPECT_FALSE(fichiers_->existe(fichier));
    EXPECT_EQ(fichiers_->lire(autre).valeur(), "");
}

TEST_F(FichiersWindowsTest, EchecsAvecLeTexteDuSysteme) {
    auto absent = fichiers_->lire(chemin("absent"));
    ASSERT_FALSE(absent.ok());
    EXPECT_FALSE(absent.erreur().texte.empty());
    EXPECT_TRUE(fichiers_->ecrire(chemin("sans\\dossier\\x"), "x"));
    EXPECT_TRUE(fichiers_->ecrireAtomique(chemin("sans\\dossier\\x"), "x"));
    EXPECT_TRUE(fichiers_->renommer(chemin("absent"), chemin("autre")));
}

// The remains of a killed writer go at the next write; a failed write leaves none.
TEST_F(FichiersWindowsTest, TemporairesAbandonnesNettoyes) {
    const std::string fichier = chemin("Vellumtide.json");
    ASSERT_FALSE(fichiers_->ecrire(fichier + ".vtmp-999999-1", "reste d'un écrivain tué"));
    ASSERT_FALSE(fichiers_->ecrire(chemin("Autre.json.vtmp-999999-1"), "pas le nôtre"));
    ASSERT_FALSE(fichiers_->ecrireAtomique(fichier, "neuf"));
    EXPECT_FALSE(fichiers_->existe(fichier + ".vtmp-999999-1"));
    EXPECT_TRUE(fichiers_->existe(chemin("Autre.json.vtmp-999999-1")));
    EXPECT_EQ(fichiers_->lire(fichier).valeur(), "neuf");
}
}  // namespace
