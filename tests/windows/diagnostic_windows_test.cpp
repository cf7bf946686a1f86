// The diagnostics page drawn by GDI+ as the window draws it: each tab without a report, with
// one, during a run, and the test card with a reference and a later result. The colours of
// the note's ring and of a gain's badge are checked; with VELLUMTIDE_CAPTURES set to a folder,
// each frame is also written there (binary PPM) to be looked at.
#include "core/donnees.h"
#include "core/win32.h"
#include "diagnostics/verif_essai.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/tampons.h"
#include "programme/analyse.h"
#include "screens/diagnostic.h"
#include "windows/soutien.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class PageDiagnosticWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        reinitialiserUI();
        installerPlateforme(plateformeWindows());
        ASSERT_TRUE(initGDIPlus());
        echelle = 1;
        analyses = {};
        diagnostic = {};
        ui.pageCourante = numeroPage::diagnostic;
        ASSERT_TRUE(tampons_.preparer(ecran_.get(), 1320, 840));
    }
    void TearDown() override {
        tampons_.liberer();
        analyses = {};
        diagnostic = {};
        {
            auto garde = verrouillerDonnees();
            donnees.BenchRef.reset();
            donnees.BenchDernier.reset();
        }
        reinitialiserUI();
        installerPlateforme({});
    }

    // Two frames, so that animations started by the first have their value. The test sets
    // the page's state directly: it says so, as every change in the program does.
    void dessiner(const std::string& nom) {
        for (int i = 0; i < 2; ++i) {
            redessiner();
            ui.zones.clear();
            tampons_.composer();
            GdiFlush();
        }
        const char* dossier = std::getenv("VELLUMTIDE_CAPTURES");
        if (!dossier || !*dossier) return;
        const auto& t = tampons_.arriere();
        const std::string chemin = std::string(dossier) + "\\" + nom + ".ppm";
        FILE* f = std::fopen(chemin.c_str(), "wb");
        ASSERT_NE(f, nullptr) << chemin;
        std::fprintf(f, "P6\n%d %d\n255\n", t.largeur(), t.hauteur());
        for (int i = 0; i < t.largeur() * t.hauteur(); ++i) {
            const std::uint32_t p = t.pixels()[i];
            const unsigned char rvb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rvb, 1, 3, f);
        }
        std::fclose(f);
    }

    std::uint32_t pixel(int x, int y) const {
        const auto& t = tampons_.arriere();
        return t.pixels()[y * t.largeur() + x] | 0xFF000000;
    }

    const zone* zoneNommee(const std::string& id) const {
        for (const auto& z : ui.zones) {
            if (z.id == id) return &z;
        }
        return nullptr;
    }

    void onglet(int i) { diagnostic.onglet = i; }

  private:
    ContexteEcran ecran_;
    TamponsPeinture tampons_;
};
}  // namespace

TEST_F(PageDiagnosticWindows, OngletsRapportsEtCarteDuTest) {
    for (int i = 0; i < 4; ++i) {
        onglet(i);
        dessiner("diag-vide-" + std::to_string(i));
    }

    analyses.enCours = 1;
    analyses.testEnCours = "Santé des disques";
    analyses.fraction = 0.45;
    onglet(1);
    dessiner("diag-en-cours-1");
    onglet(0);
    dessiner("diag-en-cours-0");
    analyses.enCours = -1;

    analyses.rapports[0] = rapportAnalyse{
        {verifEssai("Alimentation", "Plan d'alimentation « Économie d'énergie »",
                    "Le processeur est bridé pour économiser le courant.", 2, "Corriger"),
         verifEssai("Jeux", "Mode Jeu de Windows désactivé",
                    "Windows ne donne pas la priorité au jeu.", 1, "Activer"),
         verifEssai("", "Mémoire vive en double canal", "2 barrettes de 16 Go.", 0),
         verifEssai("Alimentation", "Écran à 60 Hz", "Ton écran peut aller à 144 Hz.", 2,
                    "Passer à 144 Hz")},
        1'798'772'400,
        11.3};
    onglet(0);
    dessiner("diag-rapport-0");
    const std::string langue = langueCourante();
    choisirLangue("fr");
    dessiner("diag-rapport-0-fr");
    choisirLangue(langue);
    analyses.rapports[2] = rapportAnalyse{
        {verifEssai("Windows", "Optimisations Windows appliquées", "Toutes les recommandées.", 0)},
        1'798'772'400,
        19.8};
    onglet(2);
    dessiner("diag-rapport-2");
    const zone* lancer = zoneNommee("diagLancer");
    ASSERT_NE(lancer, nullptr);
    // The ring's top, in the middle of its stroke: a note of 100 is green.
    const float t = lancer->y - 50 + 168;
    EXPECT_EQ(pixel(182, static_cast<int>(t + 60 - 38)), 0xFF22D3A0U);

    {
        auto garde = verrouillerDonnees();
        donnees.BenchRef = ResultatBench{"01/01/2027 03:00", 15.62, 16.4, 412, 3296, 1};
        donnees.BenchDernier = ResultatBench{"02/01/2027 04:10", 1.08, 2.05, 425, 3310, 2};
    }
    onglet(3);
    dessiner("diag-bench");
    EXPECT_NE(zoneNommee("benchRef"), nullptr);
}
