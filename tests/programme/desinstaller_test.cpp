// The program's own uninstall: everything it changed goes back, then its task, shortcuts and
// uninstall entry; its files go after the process, the data file only after a full undo.
#include "programme/desinstaller.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "interface/modale.h"
#include "interface/ui_soutien.h"
#include "lifecycle/entree_desinstallation.h"
#include "lifecycle/installation.h"
#include "settings/catalogue.h"
#include "settings/reglages.h"
#include "tools/applications.h"
#include "tools/tache_demarrage.h"

namespace {
class DesinstallationPropre : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        globales.build = 60;
        construireReglages(catalogue());
        avant_ = pc().registre().exporter();
        ASSERT_FALSE(plateforme().fichiers->creerDossiers(dossierInstallation()));
        ASSERT_FALSE(plateforme().fichiers->ecrireAtomique(cheminInstalle(), "MZ"));
        ASSERT_FALSE(ecrireEntreeDesinstallation(cheminInstalle()));
        // The uninstall entry runs the installed copy, which the logon task starts.
        pc().systeme().definirCheminExecutable(cheminInstalle());
        ASSERT_FALSE(ecrireTacheDemarrage(true));
        ASSERT_TRUE(tacheEnregistree());
        creerRaccourcis(cheminInstalle());
        // Two settings of the catalogue applied.
        int appliques = 0;
        for (const auto& reglage : reglages()) {
            if (appliques == 2 || reglage->EstActif()) continue;
            ASSERT_FALSE(reglage->Appliquer()) << reglage->Info().ID;
            ++appliques;
        }
    }
    void TearDown() override {
        infosAffichees.clear();
        TestUI::TearDown();
    }
    void desinstaller() {
        proposerDesinstallation();
        image();
        cliquerZone("modale1");  // "Désinstaller"
        attendreTache();
        image();
    }
    // The paths handed to the deletion after the process.
    std::vector<std::string> supprimesApres() {
        finirDesinstallation();
        std::vector<std::string> chemins;
        const auto demarrages = pc().installation().demarrages();
        if (demarrages.empty() || !demarrages.back().cache) return chemins;
        for (const auto& [nom, valeur] : demarrages.back().variables) chemins.push_back(valeur);
        return chemins;
    }
    std::string titreModale() { return ui.modaleCourante ? ui.modaleCourante->titre : ""; }

    std::string avant_;
};

TEST_F(DesinstallationPropre, ToutEstRemisPuisLeProgrammeEtSesTracesPartent) {
    const Raccourci autre{"C:\\Jeux\\Vellumtide.exe", "C:\\Jeux", "", 0, "à moi"};
    ASSERT_FALSE(pc().installation().creerRaccourci(cheminsRaccourcis()[1], autre));
    // The applications page never offers the program itself.
    for (const auto& app : listerApps()) EXPECT_NE(app.Nom, "Vellumtide");
    infosAffichees = lireInfos();
    desinstaller();
    EXPECT_EQ(titreModale(), "Vellumtide est désinstallé");
    for (const auto& info : infosAffichees) EXPECT_FALSE(info.Annulable) << info.ID;
    EXPECT_EQ(pc().registre().exporter(), avant_);
    const auto liens = cheminsRaccourcis();
    EXPECT_FALSE(plateforme().fichiers->existe(liens[0]));
    // The user's own link of that name, to something else, stays.
    EXPECT_TRUE(plateforme().fichiers->existe(liens[1]));
    EXPECT_FALSE(tacheEnregistree());
    const std::string exe = cheminInstalle();
    EXPECT_EQ(supprimesApres(), (std::vector<std::string>{exe, exe + ".old", cheminDonnees(),
                                                          dossierInstallation()}));
}

// A backup that cannot be put back keeps the data file, and the dialog names it.
TEST_F(DesinstallationPropre, UnRetourImpossibleGardeLesSauvegardes) {
    ASSERT_FALSE(sauvegarderJson("jeu-prio:..\\x.exe", json::array()));
    desinstaller();
    EXPECT_EQ(titreModale(), "Désinstallation incomplète");
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_NE(ui.modaleCourante->texte.find("sauvegarde illisible"), std::string::npos)
        << ui.modaleCourante->texte;
    EXPECT_TRUE(aSauvegarde("jeu-prio:..\\x.exe"));
    const std::string exe = cheminInstalle();
    EXPECT_EQ(supprimesApres(),
              (std::vector<std::string>{exe, exe + ".old", dossierInstallation()}));
}

// Cancelled, nothing is put back and nothing goes.
TEST_F(DesinstallationPropre, AnnuleeRienNeBouge) {
    const auto apres = pc().registre().exporter();
    proposerDesinstallation();
    image();
    cliquerZone("modale0");
    attendreTache();
    EXPECT_EQ(pc().registre().exporter(), apres);
    EXPECT_TRUE(supprimesApres().empty());
    EXPECT_EQ(pc().fenetre().fermetures(), 1);
}
}  // namespace
