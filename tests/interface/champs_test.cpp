// The native edit fields: created once, shown only on frames that place them, moved only when
// their place in device pixels changes.
#include "interface/champs.h"
#include "interface/modale.h"

#include "ui_soutien.h"

#include <functional>

namespace {
class Champs : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        creerChamps();
    }

    const ChampSimule& champ(Champ c) { return pc().fenetre().champs().at(c); }

    // One frame: what `dessiner` places stays shown, the other fields hide after the paint.
    void cadre(const std::function<void()>& dessiner) {
        ui.champsPlaces.clear();
        dessiner();
        masquerChampsNonPlaces();
    }

    void placerRecherche(float x) { placerChamp(champsUI.recherche, x, 50, 200, 24); }

    dessin d{surface};
};
}  // namespace

TEST_F(Champs, LesQuatreChampsEtLeursIndications) {
    const struct {
        Champ champ;
        const char* indication;
        int longueurMax;
        int styles;
        const char* anglais;
    } cas[] = {
        {champsUI.serveur, "IP ou adresse de ton serveur (facultatif)", 253, 0,
         "Your server's IP or address (optional)"},
        {champsUI.recherche, "Recherche ton optimisation…", 60, 0, "Search for an optimization…"},
        {champsUI.mot, "Écris le mot ici", 20, 1, "Type the word here"},
        {champsUI.applications, "Rechercher une application…", 60, 0, "Search for an app…"},
    };
    ASSERT_EQ(pc().fenetre().champs().size(), 4u);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.indication);
        EXPECT_EQ(champ(c.champ).indication, c.indication);
        EXPECT_EQ(champ(c.champ).longueurMax, c.longueurMax);
        EXPECT_EQ(champ(c.champ).styles, c.styles);
        EXPECT_FALSE(champ(c.champ).motDePasse);
        EXPECT_FALSE(champ(c.champ).visible);
    }
    changerLangue();
    majIndications();
    for (const auto& c : cas) EXPECT_EQ(champ(c.champ).indication, c.anglais);
    changerLangue();
}

// A native field would sit above the dialog, the busy overlay or the opening menu.
TEST_F(Champs, CacheDerriereUneModaleUneTacheOuLeMenuOuvert) {
    const struct {
        const char* cas;
        std::function<void()> preparer;
        bool visible;
    } cas[] = {
        {"rien devant", [] {}, true},
        {"modale ouverte", [] { ouvrirModale(false, "Titre", "Texte", 0, 0, {}); }, false},
        {"tâche en cours", [] { ui.occupe = true; }, false},
        {"menu qui commence à s'ouvrir", [] { ui.valeursAnim["menuOuvert"] = 0.002F; }, false},
        {"menu refermé", [] { ui.valeursAnim["menuOuvert"] = 0.001F; }, true},
        {"écran de mise à jour : le menu ne compte pas",
         [] {
             ui.valeursAnim["menuOuvert"] = 1;
             ui.ecran = VueFenetre::miseAJour;
         },
         true},
        {"page dessinée dans le cache de défilement", [] { ui.dansCache = true; }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        reinitialiserUI();
        creerChamps();
        c.preparer();
        cadre([&] { boiteChamp(d, champsUI.recherche, 100, 200, 400); });
        EXPECT_EQ(champ(champsUI.recherche).visible, c.visible);
        if (c.visible) {
            EXPECT_EQ(champ(champsUI.recherche).place, (RectPixels{114, 212, 372, 24}));
        }
    }
}

TEST_F(Champs, DeplaceSeulementQuandLeRectangleEnPixelsChange) {
    echelle = 1.5F;
    const auto& recherche = champ(champsUI.recherche);
    cadre([&] { placerRecherche(100); });
    EXPECT_EQ(recherche.place, (RectPixels{150, 75, 300, 36}));
    EXPECT_EQ(recherche.deplacements, 1);
    EXPECT_TRUE(recherche.visible);

    cadre([&] { placerRecherche(100); });
    cadre([&] { placerRecherche(100.2F); });
    EXPECT_EQ(recherche.deplacements, 1) << "the same device rectangle";

    cadre([] {});
    EXPECT_FALSE(recherche.visible);
    cadre([&] { placerRecherche(100); });
    EXPECT_TRUE(recherche.visible);
    EXPECT_EQ(recherche.deplacements, 1) << "shown again where it was, without a move";

    cadre([&] { placerRecherche(110); });
    EXPECT_EQ(recherche.deplacements, 2);
    EXPECT_EQ(recherche.place.x, 165);
}

TEST_F(Champs, CeQuiNEstPasPlaceSeCacheApresLaPeinture) {
    cadre([&] {
        boiteChamp(d, champsUI.serveur, 100, 200, 400);
        boiteChamp(d, champsUI.applications, 100, 300, 400);
    });
    EXPECT_TRUE(champ(champsUI.serveur).visible);
    EXPECT_TRUE(champ(champsUI.applications).visible);
    cadre([&] { boiteChamp(d, champsUI.serveur, 100, 200, 400); });
    EXPECT_TRUE(champ(champsUI.serveur).visible);
    EXPECT_FALSE(champ(champsUI.applications).visible);
    EXPECT_FALSE(champ(champsUI.mot).visible);
}
