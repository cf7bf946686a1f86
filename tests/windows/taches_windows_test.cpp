#include "contrats/taches_contrat.h"
#include "plateforme/plateforme.h"
#include "plateforme/windows/plateforme_windows.h"
#include "tools/tache_demarrage.h"
#include "windows/soutien.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {
// Wine's own schtasks with the prefix's stand-in, which puts back what Wine's store leaves
// out; the Task Scheduler runs once scripts/prefixe.sh has prepared the prefix.
class TachesWindows : public ContratTaches {
  protected:
    void SetUp() override {
        if (!prefixePrepare()) GTEST_SKIP() << "préfixe sans le PC de démonstration";
        installerPlateforme(plateformeWindows());
    }
    void TearDown() override {
        (void)lancer("schtasks", {"/Delete", "/TN", nomTacheDemarrage, "/F"});
        installerPlateforme({});
    }
    ServiceFichiers& fichiers() override { return *plateforme().fichiers; }
    std::string dossierDefinitions() override { return dossier_.cheminUtf8(); }
    std::string dossierTaches() override {
        return *plateforme().systeme->dossier(DossierConnu::Systeme) + "\\Tasks";
    }

    DossierTemporaire dossier_{L"vellumtide-taches"};
};
}  // namespace

CONTRAT_TACHES(TachesWindows)

TEST_F(TachesWindows, TacheDuProgrammeEcriteUneFoisPuisRetiree) {
    const auto tache = dossierTaches() + "\\" + nomTacheDemarrage;
    ASSERT_FALSE(ecrireTacheDemarrage(true));
    const auto lue = tacheEnregistree();
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->commande, *executableDemarrage());
    EXPECT_EQ(lue->arguments, "--demarrage");
    EXPECT_EQ(lue->delai, "PT15S");
    EXPECT_EQ(lue->niveau, "HighestAvailable");
    EXPECT_FALSE(lue->refusSurBatterie);
    EXPECT_FALSE(lue->arretSurBatterie);
    EXPECT_EQ(lue->limiteExecution, "PT0S");
    EXPECT_EQ(lue->instances, "IgnoreNew");
    const auto avant = fichiers().decrire(tache);
    ASSERT_TRUE(avant);
    Sleep(1100);
    ASSERT_FALSE(ecrireTacheDemarrage(true));
    EXPECT_EQ(fichiers().decrire(tache)->modifie, avant->modifie) << "réécrite sans raison";
    ASSERT_FALSE(ecrireTacheDemarrage(false));
    EXPECT_FALSE(fichiers().existe(tache));
}

// Windows code meets a Linux link inside drive_c as a reparse point.
TEST_F(TachesWindows, LienSuiviJusquASaCible) {
    const auto final_ = fichiers().cheminFinal("C:\\vellumtide-liens\\lien");
    ASSERT_TRUE(final_) << final_.erreur().texte;
    EXPECT_EQ(*final_, "C:\\vellumtide-liens\\victime.txt");
    EXPECT_FALSE(fichiers().cheminFinal("C:\\vellumtide-liens\\lien-pendant").ok());
    // Wine names that target "\\?\unix\...": no program could be started from it again.
    EXPECT_FALSE(fichiers().cheminFinal("C:\\vellumtide-liens\\lien-dehors").ok());
}
