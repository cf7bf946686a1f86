// The idle window: a still frame is not repainted by the tick, a minimised one samples and
// paints nothing and gives its buffers back, and coming back brings fresh figures.
#include "diagnostics/systeme.h"
#include "interface/evenements.h"
#include "interface/pages.h"
#include "interface/toast.h"
#include "programme/tic.h"
#include "ui_soutien.h"

class Repos : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        mesures = Mesures{};
        pc().systeme().definirMemoire(EtatMemoire{42, 16000, 9000});
        surSeconde(chaqueSeconde);
        // The home page shows live figures: the still cases start on a page without any.
        allerPage(numeroPage::outils);
    }
    void TearDown() override {
        surSeconde(nullptr);
        mesures = Mesures{};
        TestUI::TearDown();
    }

    // Frames until nothing moves, as the loop draws them: the queue drained first (a page's
    // first load runs as a task).
    void immobile() {
        do {
            viderFileUI();
            image();
        } while (ui.animEnCours);
    }

    int invalidations() { return pc().fenetre().invalidations(); }
};

TEST_F(Repos, UnePageImmobileNeReveillePasLaSeconde) {
    for (const int page : {2, 3, 8}) {
        SCOPED_TRACE(pages[static_cast<std::size_t>(page)].libelle);
        allerPage(page);
        immobile();
        EXPECT_FALSE(pc().fenetre().minuterie()) << "no live reading drawn";
        const int avant = invalidations();
        seconde();
        EXPECT_EQ(invalidations(), avant);
    }
}

// Shown, it stays still; its time running out is what the tick repaints for.
TEST_F(Repos, LeToastNeRepeintQuAFinDeSonTemps) {
    toast("« Réglage » activé.", false);
    image();
    EXPECT_TRUE(pc().fenetre().minuterie());
    EXPECT_EQ(mesures.memoireDisponible, 9000u) << "the timer starts with fresh figures";
    immobile();
    int avant = invalidations();
    temps += 2;
    seconde();
    EXPECT_EQ(invalidations(), avant);

    temps += 2;
    seconde();
    EXPECT_GT(invalidations(), avant);
    image();
    EXPECT_TRUE(ui.animEnCours) << "the fade follows";
    immobile();
    EXPECT_TRUE(ui.texteToast.empty());
    EXPECT_FALSE(pc().fenetre().minuterie());
    avant = invalidations();
    seconde();
    EXPECT_EQ(invalidations(), avant);
}

// The home page's gauges follow the tick while it is shown.
TEST_F(Repos, LAccueilSuitSesJauges) {
    allerPage(numeroPage::accueil);
    immobile();
    EXPECT_TRUE(pc().fenetre().minuterie());
    const int avant = invalidations();
    pc().systeme().definirMemoire(EtatMemoire{60, 16000, 6000});
    seconde();
    EXPECT_GT(invalidations(), avant);
}

TEST_F(Repos, UneLectureDessineeQuiBougeRepeint) {
    immobile();
    double charge = 12;
    vivant([&charge] { return charge; });
    const int avant = invalidations();
    seconde();
    EXPECT_EQ(invalidations(), avant);
    charge = 13;
    seconde();
    EXPECT_EQ(invalidations(), avant + 1);
    image();
    EXPECT_TRUE(ui.vivants.empty()) << "each frame lists only what it drew";
}

TEST_F(Repos, ReduiteRienNEstMesureNiPeintEtLesTamponsPartent) {
    toast("« Réglage » activé.", false);
    immobile();
    ASSERT_TRUE(pc().fenetre().minuterie());
    mesures = Mesures{};
    fenetreReduite();
    EXPECT_EQ(pc().fenetre().liberations(), 1);
    EXPECT_FALSE(pc().fenetre().minuterie());
    const int avant = invalidations();
    seconde();
    EXPECT_EQ(invalidations(), avant) << "a tick queued before minimising";
    EXPECT_EQ(mesures.memoireDisponible, 0u);
    EXPECT_TRUE(mesures.histCPU.empty());

    // Frames that were due wait for the window to come back: the loop sleeps meanwhile.
    sourisBouge(40, 400, false);
    ui.animEnCours = true;
    ui.occupe = true;
    EXPECT_FALSE(imagesEnContinu());

    fenetreRendue();
    EXPECT_TRUE(imagesEnContinu());
    EXPECT_GT(invalidations(), avant);
    image();
    EXPECT_TRUE(pc().fenetre().minuterie());
    EXPECT_EQ(mesures.memoireDisponible, 9000u);
    EXPECT_EQ(mesures.histRAM.size(), 1u);
    fenetreRendue();
    image();
    EXPECT_EQ(mesures.histRAM.size(), 1u) << "a size message while shown is no return";
    ui.occupe = false;
}
