// Frames over the frozen page against full frames at the same instant, pixel for pixel
// through GDI+, at three scales: the menu's slide at several openings, its open background
// copied from the layer drawn once per freeze; a dialog's fade at several steps, its card
// drawn once and blended, edges and all, over the dimmed page.
#include "core/win32.h"
#include "interface/evenements.h"
#include "interface/modale.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/tampons.h"
#include "windows/soutien.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
struct CasFigee {
    const char* nom;
    float echelle;
};

class FigeeWindows : public ::testing::TestWithParam<CasFigee> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(graphiqueWindows()->initGDIPlus());
        reinitialiserUI();
        horlogeAvant_ = horlogeUI;
        horlogeUI = [this] { return instant_; };
        echelleAvant_ = echelle;
        echelle = GetParam().echelle;
        ui.pageCourante = numeroPage::optimisations;
        ASSERT_TRUE(tampons_.preparer(ecran_.get(), px(1320), px(840)));
        reposerImages(tampons_);
    }
    void TearDown() override {
        echelle = echelleAvant_;
        horlogeUI = horlogeAvant_;
        reinitialiserUI();
    }

    std::vector<std::uint32_t> pixels() const { return pixelsArriere(tampons_); }

    void comparerAImageComplete(const std::vector<std::uint32_t>& figee) {
        tampons_.composerComplet();
        const EcartsImages e = comparerImages(pixels(), figee, tampons_.arriere().largeur());
        EXPECT_EQ(e.differents, 0U) << e.ou;
        // A bare full frame leaves no frozen copy: the window's next frame takes one again.
        tampons_.composer();
        ASSERT_TRUE(ui.pageFigee);
    }

    double instant_ = 100;
    std::function<double()> horlogeAvant_;
    ContexteEcran ecran_;
    TamponsPeinture tampons_;
    float echelleAvant_ = 1;
};
}  // namespace

TEST_P(FigeeWindows, GlissementDuMenuEgaleImageComplete) {
    ui.menuSurvole = true;
    // The first frame of the movement draws everything and freezes the page.
    tampons_.composer();
    ASSERT_TRUE(ui.pageFigee);
    const double depart = instant_;
    // Before the texts appear, as they appear, and nearly open.
    for (const double ecoule : {0.02, 0.06, 0.11, 0.19}) {
        SCOPED_TRACE(ecoule);
        instant_ = depart + ecoule;
        tampons_.composer();
        EXPECT_TRUE(ui.figee.fondMenu) << "le fond du menu vient de son calque";
        comparerAImageComplete(pixels());
    }
}

TEST_P(FigeeWindows, FonduDuDialogueEgaleImageComplete) {
    ouvrirModale(false, "Redémarrer maintenant ?",
                 "Les réglages prennent effet au prochain démarrage de Windows.", 0xE7E8,
                 0xFFA78BFA,
                 {{"Plus tard", false, false, {}, true}, {"Redémarrer", true, false, {}, false}});
    // Past the menu's last movement.
    instant_ += 1;
    tampons_.composer();
    ASSERT_TRUE(ui.pageFigee);
    for (const float etape : {0.05F, 0.3F, 0.62F, 0.9F}) {
        SCOPED_TRACE(etape);
        ui.valeursAnim["modale"] = etape;
        tampons_.composer();
        EXPECT_TRUE(ui.figee.carte) << "la carte vient de son calque";
        const auto fondue = pixels();
        ui.valeursAnim["modale"] = etape;
        comparerAImageComplete(fondue);
    }
}

INSTANTIATE_TEST_SUITE_P(Echelles, FigeeWindows,
                         ::testing::Values(CasFigee{"e1", 1.0F}, CasFigee{"e15", 1.5F},
                                           CasFigee{"e2", 2.0F}),
                         [](const auto& essai) { return std::string(essai.param.nom); });
