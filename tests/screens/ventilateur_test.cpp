// The overclock page's fan tab over the simulated card: what the watch read, the mode cards
// and what each mode shows below them.
#include "screens/ventilateur.h"
#include "attente.h"
#include "core/donnees.h"
#include "gpu/carte_nv.h"
#include "gpu/carte_simulee.h"
#include "gpu/veille_ventilo.h"
#include "interface/glisseur.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "screens/overclock.h"

class PageVentilateur : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        choisirVitesseVentilo(vitesseVentiloInitiale);
        ouvrirPageOC(2);
    }
    void TearDown() override {
        arreterVentilo();
        memoriserVentilo("", 0);
        ventiloAuto();
        surPasseVentilo(nullptr);
        overclock = {};
        TestUI::TearDown();
    }
    // The first frame starts the watch; its first pass repaints the tab. A pass of this
    // card first: what an earlier test's watch published would pass for its reading.
    void premierePasse(bool lus) {
        const auto gpu = premierGPU();
        std::uintptr_t carteDuTest = gpu ? *gpu : 0;
        passeVentilo(carteDuTest);
        image();
        const auto attendu = [&] {
            const auto e = etatVentiloPublie();
            return e && e->ok == lus;
        };
        attendreQue(attendu);
        ASSERT_TRUE(attendu());
        viderFileUI();
        image();
    }
    bool texteDessine(const std::string& texte) { return surface.texteDessine(texte).has_value(); }
};

TEST_F(PageVentilateur, EtatLuEtModes) {
    premierePasse(true);
    EXPECT_TRUE(
        texteDessine("Ventilateur 1 : 36 % (1188 tr/min)   ·   Ventilateur 2 : 36 % (1188 "
                     "tr/min)"));
    EXPECT_TRUE(texteDessine("Température : 56 °C"));
    for (const std::string id :
         {"vent:Automatique", "vent:silencieuxSilencieux", "vent:equilibreÉquilibré",
          "vent:performancePerformance", "vent:fixeVitesse fixe"}) {
        EXPECT_TRUE(aZone(id)) << id;
    }
    EXPECT_FALSE(texteDessine("COURBE"));

    cliquerZone("vent:equilibreÉquilibré");
    EXPECT_EQ(modeVentilo(), "equilibre");
    image();
    EXPECT_TRUE(texteDessine("COURBE"));
    EXPECT_TRUE(texteDessine("56 °C → 46 %"));

    cliquerZone("vent:fixeVitesse fixe");
    image();
    EXPECT_TRUE(texteDessine("VITESSE FIXE"));
    EXPECT_TRUE(texteDessine("60 %"));
}

// A drag sets the watch's speed at every step and keeps it in the data file once, at the
// release; dragged to the far left, the slider stops at 30 %.
TEST_F(PageVentilateur, GlisseurEcritLeFichierAuLacher) {
    premierePasse(true);
    cliquerZone("vent:fixeVitesse fixe");
    image();
    const auto fixeSurDisque = [&] {
        const auto octets = pc().fichiers().lire(cheminDonnees());
        return octets ? json::parse(*octets).value("ventilo_fixe", -1) : -1;
    };
    const auto avant = fixeSurDisque();
    ASSERT_EQ(avant, vitesseVentiloInitiale);
    const auto zone = std::find_if(ui.zones.begin(), ui.zones.end(),
                                   [](const auto& z) { return z.id == "glisse:ventFixe"; });
    ASSERT_NE(zone, ui.zones.end());
    const auto y = static_cast<int>(zone->y + zone->h / 2);
    sourisBas(static_cast<int>(zone->x + zone->w / 2), y);
    for (const int x : {500, 300, 100, 0}) {
        sourisBouge(x, y, true);
        image();
    }
    EXPECT_EQ(vitesseVentilo(), 30);
    EXPECT_EQ(fixeSurDisque(), avant);
    sourisHaut(0, y);
    attendreQue([&] { return fixeSurDisque() == 30; });
    EXPECT_EQ(fixeSurDisque(), 30);
    EXPECT_EQ(modeVentilo(), "fixe");
}

TEST_F(PageVentilateur, TrenteTroisVentilateurs) {
    pc().nvidia().modifierCarte([](json& carte) {
        auto liste = json::array();
        for (int i = 1; i <= 33; ++i) liste.push_back({{"id", i}, {"niveauAuto", 36}});
        carte["ventilateurs"] = liste;
    });
    premierePasse(false);
    EXPECT_TRUE(texteDessine("Aucun ventilateur pilotable trouvé."));
    EXPECT_FALSE(aZone("vent:Automatique"));
}
