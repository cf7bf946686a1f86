// The scroll region: its maximum, clamping when content shrinks, the scroll bar and its drag.
#include "interface/pages.h"
#include "ui_soutien.h"

namespace {
class Defilement : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        ui.pageCourante = 3;
    }

    // One drawing of page 3 with content of the given height.
    void dessiner(float hauteur) {
        surface.effacer();
        ui.zones.clear();
        dessin d(surface);
        const float y = debutDefilement(d);
        zoneClic(
            "dedans", [] {}, 116, y, 100, hauteur);
        finDefilement(d, y + hauteur);
    }

    const zone* trouver(const std::string& id) const {
        for (const auto& z : ui.zones) {
            if (z.id == id) return &z;
        }
        return nullptr;
    }
};
}  // namespace

TEST_F(Defilement, ContenuCourtSansBarre) {
    dessiner(600);
    EXPECT_EQ(ui.defilMax[3], 0);
    EXPECT_FALSE(trouver("barreDefil"));
    EXPECT_TRUE(ui.pageDefilable[3]);
    sourisMolette(-120);
    EXPECT_EQ(ui.defilCible[3], 0);
}

TEST_F(Defilement, MaximumPouceEtZonesRognees) {
    dessiner(2000);
    EXPECT_EQ(ui.defilMax[3], 2000 - 684);
    ASSERT_TRUE(trouver("barreDefil"));
    EXPECT_FLOAT_EQ(ui.hauteurPouce, 684.0F * 684 / 2000);
    const zone* dedans = trouver("dedans");
    ASSERT_TRUE(dedans);
    EXPECT_EQ(dedans->y, 136);
    EXPECT_EQ(dedans->h, 820 - 136) << "rognée à la bande visible";
    EXPECT_EQ(ui.debutZonesDefil, 0);
    EXPECT_EQ(ui.finZonesDefil, 1);

    dessiner(100000);
    EXPECT_EQ(ui.hauteurPouce, 40) << "jamais plus court que 40";
}

TEST_F(Defilement, LeContenuQuiRetrecitRameneLaVue) {
    dessiner(2000);
    ui.defilCible[3] = 1316;
    for (int i = 0; i < 200; ++i) {
        temps += 0.016;
        avancerHorloge();
        dessiner(2000);
    }
    EXPECT_EQ(ui.defilAffiche[3], 1316);
    ui.animEnCours = false;
    dessiner(1000);
    EXPECT_EQ(ui.defilCible[3], 316);
    EXPECT_TRUE(ui.animEnCours) << "la vue glisse vers le nouveau bas";
}

TEST_F(Defilement, GlisserLaBarre) {
    dessiner(2000);
    const float e = ui.hauteurPouce;
    // A press on the track below the thumb grabs it by its middle.
    const float y = 600;
    sourisBas(1305, static_cast<int>(y));
    EXPECT_TRUE(ui.barreSaisie);
    EXPECT_TRUE(pc().fenetre().capture());
    EXPECT_FLOAT_EQ(ui.prisePouce, e / 2);
    EXPECT_FLOAT_EQ(ui.defilCible[3], (y - e / 2 - 136) / (684 - e) * 1316);
    sourisBouge(1305, 2000, true);
    EXPECT_EQ(ui.defilCible[3], 1316) << "borné en bas";
    sourisBouge(1305, -50, true);
    EXPECT_EQ(ui.defilCible[3], 0) << "borné en haut";
    sourisHaut(1305, -50);
    EXPECT_FALSE(ui.barreSaisie);
    EXPECT_FALSE(pc().fenetre().capture());

    // A press on the thumb keeps the grab offset.
    dessiner(2000);
    sourisBas(1305, static_cast<int>(ui.hautPouce + 10));
    EXPECT_FLOAT_EQ(ui.prisePouce, 10);
    EXPECT_EQ(ui.defilCible[3], 0);
    sourisHaut(1305, 0);
}
