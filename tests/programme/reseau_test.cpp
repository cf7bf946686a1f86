// The network card: the server text checked before any traffic, the results scrolled into
// view, the DNS flush through the tool.
#include "programme/reseau.h"

#include "interface/champs.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "screens/carte_reseau.h"
#include "screens/optimisations.h"
#include "settings/reglages.h"

namespace {
class CarteReseau : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        creerFenetre();
        // Scale, tab and loaded flag are globals, set here so that each test starts from the same
        // page whatever ran before it.
        echelle = 1;
        optimisations = {};
        optimisations.onglet = 2;
        infosChargees = true;
        allerPage(3);
    }
    void TearDown() override {
        // The results are global too. Left in place, they would satisfy the next test's check for
        // a non-empty list without any ping being sent.
        resultatsPing.clear();
        infosChargees = false;
        TestUI::TearDown();
    }
};
}  // namespace

TEST_F(CarteReseau, AdresseRefuseeAvantToutEnvoi) {
    // Each text breaks the address in its own way: an option after a valid address, a slash, a
    // leading dash, quotes. The spaces added around it are not the cause, since a padded valid
    // address is accepted in the next test.
    for (const std::string texte : {"1.1.1.1 -n 500", "a/b", "-t", "\"x\""}) {
        pc().fenetre().definirTexteChamp(champsUI.serveur, "  " + texte + " ");
        // Click zones come from the last drawing, so the page is drawn before a click.
        image();
        cliquerZone("ping");
        EXPECT_EQ(ui.texteToast, "Adresse invalide.") << texte;
        EXPECT_TRUE(ui.toastErreur);
        EXPECT_FALSE(ui.occupe);
    }
    EXPECT_TRUE(pc().reseau().envois().empty());
}

TEST_F(CarteReseau, ResultatsAffichesEnBasDePage) {
    // Replaces the reference servers with three loopback addresses. With the typed one, this makes
    // the four results expected below, the typed one first.
    pc().systeme().definirVariable("VELLUMTIDE_PING_REFERENCES", "127.0.0.1,127.0.0.2,127.0.0.3");
    pc().reseau().definirReponses({127, 0, 0, 1},
                                  std::vector<std::optional<std::uint32_t>>(10, 40));
    pc().fenetre().definirTexteChamp(champsUI.serveur, " 127.0.0.9 ");
    image();
    cliquerZone("ping");
    attendreTache();
    ASSERT_EQ(resultatsPing.size(), 4U);
    EXPECT_EQ(resultatsPing[0].Hote, "127.0.0.9");
    EXPECT_EQ(ui.defilCible[3], 5000);
    auto& s = image();
    const auto moyenne = s.texteDessine("40 ms");
    ASSERT_TRUE(moyenne);
    EXPECT_EQ(moyenne->pinceau.couleur, 0xFFF5A524U) << "40 ms exactement est orange";
    EXPECT_TRUE(s.texteDessine("aucune réponse"));
    EXPECT_TRUE(s.texteDessine("0 %"));
    // Together with the check above, this fixes both bounds: 39.9 is still in the first colour, 40
    // already in the second, and 90 already in the third.
    EXPECT_EQ(couleurLatence(39.9), 0xFF22D3A0U);
    EXPECT_EQ(couleurLatence(90), 0xFFFF5B73U);
}

// Enter in the server field starts the test as the button does, only while the field shows.
TEST_F(CarteReseau, EntreeDansLeChampLanceLeTest) {
    pc().fenetre().definirTexteChamp(champsUI.serveur, "127.0.0.9");
    optimisations.onglet = 0;
    // The field is shown or hidden by the drawing, so a change of tab takes effect only after
    // image().
    image();
    champValide(champsUI.serveur);
    EXPECT_FALSE(ui.occupe) << "champ caché sur un autre onglet";
    optimisations.onglet = 2;
    image();
    champValide(champsUI.serveur);
    attendreTache();
    ASSERT_FALSE(resultatsPing.empty());
    EXPECT_EQ(resultatsPing[0].Hote, "127.0.0.9");
}

TEST_F(CarteReseau, ChampSeulementSurLOngletReseau) {
    image();
    EXPECT_TRUE(aZone("ping"));
    EXPECT_TRUE(pc().fenetre().champs()[static_cast<std::size_t>(champsUI.serveur)].visible);
    choisirOnglet(1);
    image();
    EXPECT_FALSE(aZone("ping"));
    // The field belongs to the window and not to the drawn page: it has to be hidden explicitly,
    // where the button's zone simply is not drawn again.
    EXPECT_FALSE(pc().fenetre().champs()[static_cast<std::size_t>(champsUI.serveur)].visible);
}

TEST_F(CarteReseau, ViderLeCacheDNS) {
    image();
    cliquerZone("dns");
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Cache DNS vidé.");
    EXPECT_EQ(pc().etatOutils()["outils"]["ipconfig"]["vidages"], 1);
    // From here the simulated ipconfig refuses, so the second click takes the failure path.
    pc().modifierEtatOutils([](json& e) { e["outils"]["ipconfig"]["refus"] = true; });
    cliquerZone("dns");
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Impossible de vider le cache DNS.");
    EXPECT_TRUE(ui.toastErreur);
}
