// The notification at the bottom right: how long it stays, how it is replaced, how it grows.
#include "interface/toast.h"

#include "ui_soutien.h"

namespace {
class Toasts : public TestUI {
  protected:
    // Draws the toast `ecart` seconds later; animations advance by one ordinary frame.
    void cadre(double ecart) {
        temps += ecart;
        ui.dureeImage = 0.016F;
        surface.effacer();
        dessinerToast(d);
    }

    Couleur couleurDuTexte(const std::string& texte) const {
        const auto op = surface.texteDessine(texte);
        // Text that is not drawn reads as colour 0, whose alpha is also below 0xFF, so the fading
        // check accepts a text already gone as well as a paler one.
        return op ? op->pinceau.couleur : 0;
    }

    dessin d{surface};
};
}  // namespace

TEST_F(Toasts, ResteSelonSonGenrePuisSEfface) {
    const struct {
        bool erreur;
        double duree;
        Couleur bord;
        const char* icone;
    } cas[] = {
        {false, 3.5, 0x6E22D3A0, "\xEE\x9C\xBE"},
        {true, 7, 0x6EFF5B73, "\xEE\x9E\xBA"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.duree);
        reinitialiserUI();
        toast("Réglage appliqué", c.erreur);
        // The two frames straddle the limit: 3.48 s then 3.52 s for the first case, 6.98 s then
        // 7.02 s for the second.
        cadre(c.duree - 0.02);
        EXPECT_TRUE(toastVisible());
        EXPECT_EQ(couleurDuTexte("Réglage appliqué"), 0xFFF4F2FAu);
        // Operation 0 is the box, 1 its border and 2 the icon, so a new drawing order would break
        // these indices.
        EXPECT_EQ(surface.operations().at(1).pinceau.couleur, c.bord);
        EXPECT_EQ(surface.operations().at(2).texte, c.icone);

        cadre(0.04);
        EXPECT_FALSE(toastVisible());
        EXPECT_LT(couleurDuTexte("Réglage appliqué") >> 24, 0xFFu) << "fading out";
        // Bounded to 60 frames, so a fade that never ends fails the test instead of hanging it.
        for (int i = 0; i < 60 && !ui.texteToast.empty(); ++i) cadre(0.016);
        EXPECT_TRUE(ui.texteToast.empty());
        EXPECT_TRUE(surface.operations().empty());
    }
}

TEST_F(Toasts, UnRemplacementRelanceLeDelaiSansSEffacer) {
    toast("Premier", false);
    cadre(3);
    toast("Second", true);
    // 69 steps of 0.1 s stop at 6.9 s and the 0.2 s step after them lands at 7.1 s. The first
    // toast's 3.5 s would have run out half a second into this loop.
    for (int i = 0; i < 69; ++i) {
        cadre(0.1);
        ASSERT_EQ(couleurDuTexte("Second"), 0xFFF4F2FAu) << temps;
    }
    EXPECT_EQ(surface.textes(), (std::vector<std::string>{"\xEE\x9E\xBA", "Second"}));
    cadre(0.2);
    EXPECT_FALSE(toastVisible()) << "7 s after the replacement";
}

// At size 14 a line holds 50 characters and is 16.8 high; the box keeps its bottom at 816.
TEST_F(Toasts, UnLongTexteAgranditLaBoiteVersLeHaut) {
    const struct {
        std::string texte;
        float lignes;
    } cas[] = {{"Court", 1}, {std::string(120, 'x'), 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes);
        toast(c.texte, false);
        cadre(0.1);
        // One line gives 16.8 and a box 48.8 high. 120 characters need three lines, so 50.4 and a
        // box 82.4 high whose top rises to 733.6.
        const float h = 16.8F * c.lignes;
        const Rect boite = boiteChemin(surface.operations().at(0).chemin);
        EXPECT_FLOAT_EQ(boite.x, 876);
        EXPECT_FLOAT_EQ(boite.w, 420);
        EXPECT_FLOAT_EQ(boite.h, 32 + h);
        EXPECT_FLOAT_EQ(boite.y + boite.h, 816);
        const auto texte = surface.texteDessine(c.texte);
        ASSERT_TRUE(texte);
        EXPECT_FLOAT_EQ(texte->rect.y, boite.y + 16);
        EXPECT_FLOAT_EQ(texte->rect.w, 350);
        EXPECT_FLOAT_EQ(texte->rect.h, h + 4);
        EXPECT_TRUE(texte->format.multiLigne);
    }
}
