// The overclock page's fan tab over the simulated card: what the watch read, the mode cards
// and what each mode shows below them.
#include "screens/ventilateur.h"
#include "core/donnees.h"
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
    // The first frame starts the watch; its first pass repaints the tab. An earlier test's
    // state may still be published: the one awaited is told by whether it read the fans, and
    // by why not (another test's card may have failed otherwise).
    void premierePasse(bool lus, const std::string& erreur = {}) {
        image();
        const auto attendu = [&] {
            const auto e = etatVentiloPublie();
            return e && e->ok == lus && (erreur.empty() || e->erreur == erreur);
        };
        for (int i = 0; i < 5000 && !attendu(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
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
    // Dragged to the far left, the slider stops at 30 %.
    glisserA("ventFixe", 0);
    EXPECT_EQ(vitesseVentilo(), 30);
    const auto verrou = verrouillerDonnees();
    EXPECT_EQ(donnees.Ventilo, "fixe");
    EXPECT_EQ(donnees.VentiloFixe, 30);
}

TEST_F(PageVentilateur, TrenteTroisVentilateurs) {
    pc().nvidia().modifierCarte([](json& carte) {
        auto liste = json::array();
        for (int i = 1; i <= 33; ++i) liste.push_back({{"id", i}, {"niveauAuto", 36}});
        carte["ventilateurs"] = liste;
    });
    premierePasse(false, aucunVentilateur);
    EXPECT_TRUE(texteDessine("Aucun ventilateur pilotable trouvé."));
    EXPECT_FALSE(aZone("vent:Automatique"));
}
