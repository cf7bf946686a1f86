// Buttons, switches and sliders as drawn and as they react.
#include "interface/controles.h"
#include "interface/glisseur.h"

#include "ui_soutien.h"

#include <optional>

namespace {
using Genre = OperationDessin::Genre;

class Controles : public TestUI {
  protected:
    // The first solid fill of that colour.
    std::optional<Rect> remplissage(Couleur c) const {
        for (const auto& op : surface.operations()) {
            if (op.genre == Genre::remplissage && !op.pinceau.degrade && op.pinceau.couleur == c) {
                return boiteChemin(op.chemin);
            }
        }
        return std::nullopt;
    }

    dessin d{surface};
};
}  // namespace

// A disabled button shows its state, and neither reacts nor hides the zone beneath it, even
// when, clipped out of the scroll band, it registered nothing to take back.
TEST_F(Controles, BoutonSelonSonActionEtSonGenre) {
    const struct {
        const char* cas;
        int genre;
        bool action;
        bool defil;
        Couleur fond;
        Couleur libelle;
        std::vector<std::string> zones;
    } cas[] = {
        {"principal actif, survolé",
         boutonPrincipal,
         true,
         false,
         melange(0xFF8B5CF6, 0xFFA78BFA, 0.6F),
         0xFFF4F2FA,
         {"dessous", "b"}},
        {"principal sans action",
         boutonPrincipal,
         false,
         false,
         0x408B5CF6,
         0xFF6E6886,
         {"dessous"}},
        {"danger sans action : jamais survolé",
         boutonDanger,
         false,
         false,
         0xFFC9303E,
         0xFF6E6886,
         {"dessous"}},
        {"sans action, hors de la bande défilée",
         boutonSecondaire,
         false,
         true,
         0xFF201B2C,
         0xFF6E6886,
         {"dessous"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        reinitialiserUI();
        surface.effacer();
        ui.idSurvol = "b";
        ui.dansDefil = c.defil;
        zoneClic(
            "dessous", [] {}, 0, 700, 400, 100);
        const float y = c.defil ? 830 : 720;
        bouton(d, "b", "Valider", 0, c.genre, c.action ? std::function<void()>([] {}) : nullptr,
               100, y, 120, 40);
        EXPECT_EQ(surface.operations().at(0).pinceau.couleur, c.fond);
        ASSERT_TRUE(surface.texteDessine("Valider"));
        EXPECT_EQ(surface.texteDessine("Valider")->pinceau.couleur, c.libelle);
        std::vector<std::string> ids;
        for (const auto& z : ui.zones) ids.push_back(z.id);
        EXPECT_EQ(ids, c.zones);
    }
}

TEST_F(Controles, BoutonAvecIconeCentreLeGroupe) {
    // "Valider" bold 14: 7 characters of 7 units; the group is 18 + 6 + 49 wide.
    bouton(
        d, "b", "Valider", 0xE73E, boutonPrincipal, [] {}, 100, 20, 200, 40);
    const auto& ops = surface.operations();
    ASSERT_EQ(ops.size(), 3u);
    const float gauche = 100 + (200 - 73) / 2.0F;
    EXPECT_FLOAT_EQ(ops[1].rect.x, gauche) << "the glyph";
    EXPECT_EQ(ops[1].police.style, 3);
    EXPECT_FLOAT_EQ(ops[2].rect.x, gauche + 24);
    EXPECT_FLOAT_EQ(ops[2].rect.w, 49 + 4);
    EXPECT_EQ(ops[2].format.alignement, 0);
}

TEST_F(Controles, InterrupteurAllumeEteint) {
    const struct {
        const char* id;
        bool actif;
        bool terne;
        Couleur piste;
        float centre;
        Couleur bouton;
    } cas[] = {
        {"eteint", false, false, 0xFF2C2638, 112, 0xFFFFFFFF},
        {"allume", true, false, 0xFF8B5CF6, 132, 0xFFFFFFFF},
        {"allume-non-annulable", true, true, 0xFF8B5CF6, 132, 0xFFB8C4DA},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.id);
        surface.effacer();
        interrupteur(d, c.id, c.actif, c.terne, 100, 50);
        const auto& ops = surface.operations();
        EXPECT_EQ(ops.front().pinceau.couleur, c.piste);
        EXPECT_EQ(ops.size(), c.actif ? 3u : 2u) << "the accent layer only when on";
        const Rect bouton = boiteChemin(ops.back().chemin);
        EXPECT_FLOAT_EQ(bouton.x + bouton.w / 2, c.centre);
        EXPECT_FLOAT_EQ(bouton.y + bouton.h / 2, 62);
        EXPECT_FLOAT_EQ(bouton.w, 18);
        EXPECT_EQ(ops.back().pinceau.couleur, c.bouton);
    }
}

// Rail from 100 to 200 on a 0..100 slider: one unit of rail per unit of value.
TEST_F(Controles, GlissementArrondiEtBorne) {
    const struct {
        const char* cas;
        int mini;
        int maxi;
        int pas;
        float x;
        int attendu;
    } cas[] = {
        {"pas 5 : 37,4 donne 35", 0, 100, 5, 137.4F, 35},
        {"pas 1 : 37,4 donne 37", 0, 100, 1, 137.4F, 37},
        {"une demie s'arrondit loin de zéro", 0, 100, 1, 137.5F, 38},
        {"au-delà de la gauche, même quand le pas déborde", -200, 200, 7, 20, -200},
        {"au-delà de la droite, même quand le pas déborde", -200, 200, 7, 500, 200},
        {"maxi ramené au-dessus de mini", 5, 5, 1, 500, 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        std::optional<int> recu;
        glisseur(
            d, "g", 0, c.mini, c.maxi, c.pas, [&](int v) { recu = v; }, 100, 200, 100);
        const int avant = pc().fenetre().invalidations();
        glisserA("g", c.x);
        EXPECT_EQ(recu, c.attendu);
        EXPECT_GT(pc().fenetre().invalidations(), avant);
    }
    glisserA("inconnu", 150);
    glisseur(d, "sans", 0, 0, 100, 1, nullptr, 100, 200, 100);
    glisserA("sans", 150);
}

TEST_F(Controles, RemplissageDuGlisseur) {
    const struct {
        const char* cas;
        int valeur;
        int mini;
        int maxi;
        float gauche;
        float largeur;
        float bouton;
        bool zero;
    } cas[] = {
        {"-200..200, valeur négative : du milieu vers la gauche", -100, -200, 200, 200, 100, 200,
         true},
        {"-200..200, valeur positive : du milieu vers la droite", 150, -200, 200, 300, 150, 450,
         true},
        {"mini 0 : depuis le bord gauche, sans trait du zéro", 25, 0, 100, 100, 100, 200, false},
        {"mini 10 : depuis le bord gauche", 60, 10, 110, 100, 200, 300, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        surface.effacer();
        glisseur(
            d, "g", c.valeur, c.mini, c.maxi, 1, [](int) {}, 100, 200, 400);
        const auto rempli = remplissage(0xFF8B5CF6);
        ASSERT_TRUE(rempli);
        EXPECT_FLOAT_EQ(rempli->x, c.gauche);
        EXPECT_FLOAT_EQ(rempli->w, c.largeur);
        EXPECT_FLOAT_EQ(rempli->y, 197);
        EXPECT_FLOAT_EQ(rempli->h, 6);
        const auto zero = remplissage(0x40FFFFFF);
        EXPECT_EQ(zero.has_value(), c.zero);
        if (zero) {
            EXPECT_FLOAT_EQ(zero->x, 299);
        }
        const Rect bouton = boiteChemin(surface.operations().back().chemin);
        EXPECT_FLOAT_EQ(bouton.x + bouton.w / 2, c.bouton);
    }
}
