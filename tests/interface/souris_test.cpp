// Mouse rules of the window: clicks, hover, wheel, title bar, leaving.
#include "interface/champs.h"
#include "interface/modale.h"
#include "ui_soutien.h"

namespace {
class Souris : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        ui.zones = {
            {100, 100, 50, 50, "a", [this] { ++clicsA; }},
            {200, 100, 50, 50, "b", [this] { ++clicsB; }},
            {300, 100, 50, 50, "b", [this] { ++clicsB; }},
        };
    }
    int clicsA = 0;
    int clicsB = 0;
};
}  // namespace

TEST_F(Souris, UnClicEstUnAppuiEtUnRelachementSurLeMemeId) {
    cliquer(120, 120);
    EXPECT_EQ(clicsA, 1);

    sourisBas(120, 120);
    sourisBouge(220, 120, true);
    sourisHaut(220, 120);
    EXPECT_EQ(clicsA, 1) << "relâché ailleurs : rien";
    EXPECT_EQ(clicsB, 0);
    EXPECT_TRUE(ui.idPresse.empty());

    sourisBas(220, 120);
    sourisHaut(320, 120);
    EXPECT_EQ(clicsB, 1) << "deux zones du même id comptent comme une";

    sourisBas(10, 10);
    sourisHaut(120, 120);
    EXPECT_EQ(clicsA, 1) << "appui hors de toute zone";
}

TEST_F(Souris, UneZoneSansActionBloqueCeQuiEstDessous) {
    ui.zones.push_back({0, 0, 256, 840, "menuFond", nullptr});
    sourisBouge(120, 120, false);
    EXPECT_TRUE(ui.idSurvol.empty());
    cliquer(120, 120);
    EXPECT_EQ(clicsA, 0);
}

TEST_F(Souris, LeSurvolSuitLIdEtLEchelle) {
    echelle = 2;
    sourisBouge(450, 230, false);
    EXPECT_EQ(ui.idSurvol, "b");
    EXPECT_TRUE(curseurMain());
    EXPECT_EQ(pc().fenetre().suivis(), 1);
    sourisBouge(451, 230, false);
    EXPECT_EQ(pc().fenetre().suivis(), 1) << "le suivi de sortie n'est armé qu'une fois";
    // Both zones of one id light up together.
    const float hA = zoneClic(
        "b", [] {}, 0, 0, 1, 1);
    const float hB = zoneClic(
        "b", [] {}, 5, 5, 1, 1);
    EXPECT_EQ(hA, hB);
    sourisSortie();
    EXPECT_TRUE(ui.idSurvol.empty());
    EXPECT_FALSE(ui.suiviSouris);
}

TEST_F(Souris, Molette) {
    const int p = 3;
    ui.pageCourante = p;
    ui.pageDefilable[p] = true;
    ui.defilMax[p] = 500;
    const struct {
        const char* cas;
        float depart;
        int delta;
        float attendu;
    } cas[] = {
        {"un cran vers le bas", 0, -120, 120},
        {"deux crans vers le haut", 300, 240, 60},
        {"borné en haut", 60, 360, 0},
        {"borné en bas", 450, -240, 500},
        {"un demi-cran de pavé tactile", 100, -60, 160},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ui.defilCible[p] = c.depart;
        sourisMolette(c.delta);
        EXPECT_EQ(ui.defilCible[p], c.attendu);
    }

    const struct {
        const char* cas;
        void (*preparer)();
    } ignores[] = {
        {"dialogue ouvert", [] { ouvrirModale(false, "Titre", "Texte", 0, 0, {}); }},
        {"tâche en cours", [] { ui.occupe = true; }},
        {"sur le menu", [] { ui.menuSurvole = true; }},
        {"page sans défilement", [] { ui.pageDefilable[3] = false; }},
        {"écran de mise à jour", [] { ui.ecran = VueFenetre::miseAJour; }},
    };
    for (const auto& c : ignores) {
        SCOPED_TRACE(c.cas);
        ui.modaleCourante.reset();
        ui.occupe = ui.menuSurvole = false;
        ui.pageDefilable[p] = true;
        ui.ecran = VueFenetre::application;
        c.preparer();
        ui.defilCible[p] = 200;
        sourisMolette(-120);
        EXPECT_EQ(ui.defilCible[p], 200);
    }
}

TEST_F(Souris, BarreDeTitre) {
    image();
    const struct {
        float x, y;
        bool glisse;
    } cas[] = {
        {600, 10, true}, {1240, 10, false}, {1290, 10, false}, {600, 43, true}, {600, 44, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(glisseFenetre(static_cast<int>(c.x), static_cast<int>(c.y)), c.glisse)
            << c.x << "," << c.y;
    }

    cliquer(1250, 10);
    EXPECT_TRUE(pc().fenetre().minimisee());
    cliquer(1290, 10);
    EXPECT_EQ(pc().fenetre().fermetures(), 1);

    // During a task the close button is inert and drags like the rest of the bar.
    ui.occupe = true;
    ui.finOccupe = maintenant() + 60;
    image();
    EXPECT_TRUE(glisseFenetre(1290, 10));
    EXPECT_FALSE(glisseFenetre(1250, 10));
    cliquer(1290, 10);
    EXPECT_EQ(pc().fenetre().fermetures(), 1);
    EXPECT_FALSE(fermetureAcceptee());
    EXPECT_EQ(ui.texteToast, "Patiente, une opération est en cours…");
    EXPECT_TRUE(ui.toastErreur);
}

TEST_F(Souris, LesChampsDeRechercheRemettentLeurPageEnHaut) {
    creerFenetre();
    const struct {
        Champ ChampsUI::*champ;
        int page;
    } cas[] = {{&ChampsUI::recherche, 3}, {&ChampsUI::applications, 5}};
    for (const auto& c : cas) {
        ui.defilCible[c.page] = 300;
        ui.valeursAnim[cleDefil(c.page)] = 300;
        champModifie(champsUI.*c.champ);
        EXPECT_EQ(ui.defilCible[c.page], 0);
        EXPECT_EQ(ui.valeursAnim[cleDefil(c.page)], 0);
    }
}
