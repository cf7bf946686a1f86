// Names that come from the PC (applications, startup entries, restore points, games and their
// folders) are drawn as the PC gives them: translated, one that is also a phrase of the
// interface would come out as another word, in English.
#include "games/jeuximages.h"
#include "games/lecture_jeux.h"
#include "games/recherchejeux.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "programme/applications.h"
#include "programme/demarrage.h"
#include "programme/jeux.h"
#include "programme/restauration.h"

#include <functional>

namespace {
class NomsDuPC : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        creerFenetre();
        echelle = 1;
        // The disk search is the engine's to test: no page test starts it.
        premiereRechercheDuLancement();
        changerLangue();
    }
    void TearDown() override {
        changerLangue();
        while (fiche.lecture || !jaquettes().auRepos()) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        applications = {};
        programmesDemarrage.clear();
        pointsAffiches = {};
        fiche = {};
        TestUI::TearDown();
    }
};

const Jeu jeuNettoyage{"Nettoyage", "C:\\Jeux\\Diagnostic\\nettoyage.exe", false, 0};
}  // namespace

TEST_F(NomsDuPC, DessinesTelsQuels) {
    ASSERT_EQ(tr("Nettoyage"), "Cleanup");
    ASSERT_NE(tr("C:\\Jeux\\Diagnostic"), "C:\\Jeux\\Diagnostic");
    const struct {
        const char* nom;
        int page;
        std::function<void()> preparer;
        std::vector<std::string> dessines;
    } cas[] = {
        {"applications",
         numeroPage::applications,
         [] {
             appInstallee app;
             app.Nom = "Nettoyage";
             app.Editeur = "Diagnostic";
             app.Version = "2.0";
             applications.apps = {app};
             applications.chargementLance = applications.charge = true;
         },
         {"Nettoyage", "N", "Diagnostic  ·  v2.0"}},
        {"démarrage",
         numeroPage::demarrage,
         [] {
             programmesDemarrage = {
                 {0, "Nettoyage", "", "C:\\Outils\\Diagnostic.exe", "Utilisateur", true}};
         },
         {"Nettoyage", "C:\\Outils\\Diagnostic.exe"}},
        {"points de restauration",
         numeroPage::outils,
         [] {
             pointsAffiches = {{{1, "Nettoyage", "02/06/2024 18:30"}}, true, true};
         },
         {"Nettoyage"}},
        {"jeux",
         numeroPage::jeux,
         [] {
             remplacerJeux({numeroterLecture(), {jeuNettoyage}, {EtatJeu{}}});
         },
         {"Nettoyage", "N"}},
        {"fiche du jeu",
         numeroPage::jeux,
         [] { ouvrirFiche(refDe(jeuNettoyage)); },
         {"Nettoyage", "C:\\Jeux\\Diagnostic"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        allerPage(c.page);
        c.preparer();
        const auto& s = image();
        for (const auto& texte : c.dessines) EXPECT_TRUE(s.texteDessine(texte)) << texte;
    }
}
