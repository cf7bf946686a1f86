// Frames: the clock and animations, the menu, pages and their fade, the scroll region,
// what stays live during a task or under a dialog, the window's size.
#include "core/donnees.h"
#include "core/globales.h"
#include "interface/champs.h"
#include "interface/menu.h"
#include "interface/modale.h"
#include "interface/pages.h"
#include "settings/reglages.h"
#include "ui_soutien.h"

#include <cmath>

using Genre = OperationDessin::Genre;

TEST_F(TestUI, AnimationApresUneLongueImage) {
    image();
    EXPECT_EQ(anim("x", 0), 0);
    image(2.0);
    EXPECT_FLOAT_EQ(ui.dureeImage, 0.016F) << "une pause compte pour 16 ms";
    const float pas = 1 - std::exp(-16 * 0.016F);
    EXPECT_FLOAT_EQ(anim("x", 1), pas);
    EXPECT_TRUE(ui.animEnCours);
    EXPECT_TRUE(ui.autreAnim);
    image(0.03);
    EXPECT_FLOAT_EQ(ui.dureeImage, 0.03F);
    EXPECT_FLOAT_EQ(anim("x", 1), pas + (1 - std::exp(-16 * 0.03F)) * (1 - pas));

    ui.dessinFige = true;
    ui.valeursAnim["transition"] = 0;
    EXPECT_EQ(anim("y", 0), 0);
    EXPECT_EQ(anim("y", 1), 1) << "image figée : la valeur saute à sa cible";
    EXPECT_LT(anim("transition", 1), 1) << "la transition ne saute pas";
    ui.dessinFige = false;

    ui.autreAnim = false;
    animV(cleDefil(3), 0, 13, 0.3F);
    animV(cleDefil(3), 500, 13, 0.3F);
    EXPECT_FALSE(ui.autreAnim) << "le défilement n'est pas une autre animation";
    EXPECT_EQ(animV("proche", 1, 16, 0.003F), 1);
    EXPECT_EQ(animV("proche", 1.002F, 16, 0.003F), 1.002F) << "sous epsilon : la cible";
}

TEST_F(TestUI, LeMenuSOuvreAuSurvol) {
    image();
    EXPECT_FALSE(aZone("menuFond"));
    sourisBouge(40, 400, false);
    EXPECT_TRUE(ui.menuSurvole);
    image(0.0);
    EXPECT_TRUE(menuEnMouvement());
    image(0.1);
    EXPECT_NEAR(ui.valeursAnim["menuOuvert"], 1 - 0.125, 1e-4) << "cubique sur 200 ms";
    EXPECT_TRUE(ui.animEnCours);
    image(0.1);
    EXPECT_EQ(ui.valeursAnim["menuOuvert"], 1);
    image(0.05);
    EXPECT_FALSE(menuEnMouvement());
    EXPECT_TRUE(aZone("menuFond"));
    EXPECT_TRUE(surface.texteDessine("OUTILS"));
    EXPECT_TRUE(surface.texteDessine("Optimisé à 0 %"));

    sourisBouge(200, 400, false);
    EXPECT_TRUE(ui.menuSurvole) << "ouvert, il reste ouvert sur toute sa largeur";
    sourisBouge(300, 400, false);
    EXPECT_FALSE(ui.menuSurvole);

    sourisBouge(40, 400, false);
    image(0.3);
    ouvrirModale(false, "Titre", "Texte", 0, 0, {});
    image(0.3);
    image(0.3);
    EXPECT_EQ(ui.valeursAnim["menuOuvert"], 0) << "un dialogue ferme le menu";
}

TEST_F(TestUI, ClicSurUneEntreeDuMenu) {
    sourisBouge(40, 400, false);
    image();
    image(0.3);
    const float y = 112 + 54 * 8 + 20;
    sourisBouge(150, static_cast<int>(y), false);
    EXPECT_EQ(ui.idSurvol, "nav8");
    cliquer(150, y);
    EXPECT_EQ(ui.pageCourante, 8);
    EXPECT_EQ(ui.valeursAnim["transition"], 0);
    image();
    bool voile = false;
    for (const auto& op : surface.operations()) {
        voile |= op.genre == Genre::rectangle && op.rect.x == 84 && op.rect.y == 44 &&
                 op.rect.w == 1236 && (op.pinceau.couleur & 0xFFFFFF) == 0x0B0911;
    }
    EXPECT_TRUE(voile) << "la nouvelle page apparaît en fondu";
    EXPECT_TRUE(surface.texteDessine("OUTILS"));

    for (int i = 0; i < 60; ++i) image();
    const int avant = pc().fenetre().invalidations();
    allerPage(8);
    EXPECT_EQ(ui.valeursAnim["transition"], 1) << "même page : pas de nouveau fondu";
    EXPECT_GT(pc().fenetre().invalidations(), avant);
}

TEST_F(TestUI, PendantUneTacheSeulMinReste) {
    ui.occupe = true;
    ui.texteOccupe = "Activation";
    image();
    EXPECT_EQ(idsDesZones(), std::vector<std::string>{"min"});
    EXPECT_TRUE(imagesEnContinu());
}

TEST_F(TestUI, SousUnDialogueSeulesSesZonesRestent) {
    ouvrirModale(true, "Titre", "Texte", 0, 0, {{"OK", true, false, nullptr}});
    image();
    EXPECT_EQ(idsDesZones(), std::vector<std::string>{"modale0"});
}

TEST_F(TestUI, ScoreDuMenu) {
    auto info = [](bool recommande, bool actif) {
        InfoReglage i;
        i.Recommande = recommande;
        i.Actif = actif;
        return i;
    };
    infosAffichees = {info(true, true), info(true, true), info(true, false), info(false, true)};
    EXPECT_NEAR(scoreOptimisation(), 66.667F, 0.01F);
    sourisBouge(40, 400, false);
    image();
    image(0.3);
    EXPECT_TRUE(surface.texteDessine("Optimisé à 67 %"));
    infosAffichees = {info(false, true)};
    EXPECT_EQ(scoreOptimisation(), 0);
    infosAffichees.clear();
}

TEST_F(TestUI, LaFenetreTientDansLEcran) {
    const struct {
        const char* cas;
        float echelleSysteme;
        RectPixels ecran;
        float echelleAttendue;
        RectPixels place;
    } cas[] = {
        {"grand écran", 1.0F, {0, 0, 1920, 1040}, 1.14F, {207, 41, 1505, 958}},
        {"écran bas", 1.0F, {0, 0, 1366, 728}, 0.94F * 728 / 840, {0, 0, 0, 0}},
        {"150 %", 1.5F, {0, 0, 2560, 1400}, 0.94F * 1400 / 840, {0, 0, 0, 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        echelle = c.echelleSysteme;
        pc().fenetre().definirEcran(c.ecran);
        creerFenetre();
        EXPECT_FLOAT_EQ(echelle, c.echelleAttendue);
        const RectPixels p = pc().fenetre().place();
        EXPECT_EQ(p.w, px(1320));
        EXPECT_EQ(p.h, px(840));
        EXPECT_GE(p.y, 0);
        EXPECT_EQ(p.x, (c.ecran.w - p.w) / 2);
        if (c.place.w) {
            EXPECT_EQ(p, c.place);
        }
    }
    EXPECT_TRUE(pc().fenetre().montree());
    EXPECT_FALSE(pc().fenetre().minimisee());
}

TEST_F(TestUI, DemarrageAutomatiqueMinimise) {
    globales.demarrage = true;
    creerFenetre();
    globales.demarrage = false;
    EXPECT_TRUE(pc().fenetre().minimisee());
    EXPECT_TRUE(ui.minimisee) << "nothing is sampled for it until it is shown";
    const auto& champs = pc().fenetre().champs();
    ASSERT_EQ(champs.size(), 4u);
    EXPECT_EQ(champs[1].indication, "Recherche ton optimisation…");
}

TEST_F(TestUI, CarteLangue) {
    creerFenetre();
    echelle = 1;
    allerPage(8);
    image();
    ASSERT_TRUE(aZone("langue:fr"));
    cliquer(116 + 1172 - 282 + 4 + 20, 136 + 21 + 10);
    EXPECT_EQ(langueCourante(), "fr") << "la langue déjà choisie ne change rien";
    cliquer(116 + 1172 - 282 + 130 + 20, 136 + 21 + 10);
    EXPECT_EQ(langueCourante(), "en");
    EXPECT_EQ(langueMemorisee(), "en");
    EXPECT_EQ(pc().fenetre().champs()[2].indication, "Type the word here");
    image();
    EXPECT_TRUE(surface.texteDessine("Vellumtide interface language."));
    EXPECT_TRUE(surface.texteDessine("TOOLS"));
    changerLangue();
}
