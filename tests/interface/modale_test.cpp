// The modal dialog: opening, closing, its buttons and their layout.
#include "interface/modale.h"

#include "ui_soutien.h"

#include <algorithm>

namespace {
using Genre = OperationDessin::Genre;

class Modales : public TestUI {
  protected:
    void cadre() {
        ui.zones.clear();
        surface.effacer();
        dessinerModale(d);
    }

    // Frames until the opening animation has settled.
    void poser() {
        for (int i = 0; i < 60; ++i) cadre();
    }

    const zone* zoneDId(const std::string& id) const {
        const auto it = std::find_if(ui.zones.begin(), ui.zones.end(),
                                     [&](const zone& z) { return z.id == id; });
        return it == ui.zones.end() ? nullptr : &*it;
    }

    void cliquerSur(const std::string& id) {
        const zone* z = zoneDId(id);
        ASSERT_TRUE(z) << id;
        const auto action = z->action;
        action();
    }

    // The card: the first rounded fill after the backdrop.
    Rect carteDessinee() const { return boiteChemin(surface.operations().at(1).chemin); }

    std::optional<Couleur> fondEn(const zone& z) const {
        for (const auto& op : surface.operations()) {
            if (op.genre != Genre::remplissage) continue;
            const Rect r = boiteChemin(op.chemin);
            if (r.x == z.x && r.y == z.y && r.w == z.w && r.h == z.h) return op.pinceau.couleur;
        }
        return std::nullopt;
    }

    boutonModale compteur(const char* texte) {
        return {texte, false, false, [this] { ++actions; }};
    }

    int actions = 0;
    dessin d{surface};
};
}  // namespace

TEST_F(Modales, UnRemplacementRelanceLAnimation) {
    ouvrirModale(false, "Premier", "Texte", 0, 0, {compteur("OK")});
    poser();
    const float repos = carteDessinee().y;
    ouvrirModale(false, "Second", "Texte", 0, 0, {compteur("OK")});
    cadre();
    EXPECT_GT(carteDessinee().y, repos + 8) << "rising again from 16 units lower";
    EXPECT_TRUE(surface.texteDessine("Second"));
    EXPECT_FALSE(surface.texteDessine("Premier"));
}

// While the card rises, a click lands on the button shown under it, not where it will rest.
TEST_F(Modales, PendantLaMonteeLesBoutonsSontOuIlsSontDessines) {
    ouvrirModale(false, "Titre", "Texte", 0, 0, {compteur("Annuler"), compteur("Valider")});
    poser();
    const float repos = carteDessinee().y;
    ouvrirModale(false, "Titre", "Texte", 0, 0, {compteur("Annuler"), compteur("Valider")});
    cadre();
    ASSERT_GT(carteDessinee().y, repos + 8);
    for (const char* id : {"modale0", "modale1", "modaleX"}) {
        SCOPED_TRACE(id);
        const zone* z = zoneDId(id);
        ASSERT_TRUE(z);
        if (std::string(id) != "modaleX") {
            EXPECT_TRUE(fondEn(*z)) << "the button drawn there";
        }
        EXPECT_GT(z->y, repos + 8);
    }
}

TEST_F(Modales, LaCroixFermeSansRienLancer) {
    ouvrirModale(false, "Titre", "Texte", 0, 0, {compteur("Annuler"), compteur("Valider")});
    poser();
    EXPECT_TRUE(zoneDId("modaleX"));
    cliquerSur("modaleX");
    EXPECT_FALSE(modaleOuverte());
    EXPECT_EQ(actions, 0);

    ouvrirModale(true, "Titre", "Texte", 0, 0, {compteur("Annuler"), compteur("Valider")});
    cadre();
    std::vector<std::string> ids;
    for (const auto& z : ui.zones) ids.push_back(z.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"modale0", "modale1"}));
    cliquerSur("modale1");
    EXPECT_FALSE(modaleOuverte());
    EXPECT_EQ(actions, 1);
}

// The dialog is closed before the action runs: the action may open the next one.
TEST_F(Modales, UneActionPeutOuvrirUneAutreModale) {
    ouvrirModale(
        true, "Confirmer", "Texte", 0, 0,
        {{"Continuer", true, false, [] { ouvrirModale(false, "Suite", "Texte", 0, 0, {}); }}});
    cadre();
    cliquerSur("modale0");
    ASSERT_TRUE(modaleOuverte());
    EXPECT_EQ(ui.modaleCourante->titre, "Suite");
    cadre();
    EXPECT_TRUE(surface.texteDessine("Suite"));
}

// Bold 14 is 7 units a character: "OK" and "Non" are held at 150, the twenty-character label
// takes 140 + 56. The row, 12 apart, is centred in the card (390, 540).
TEST_F(Modales, RangeeDeBoutons) {
    ouvrirModale(false, "Titre", "Texte", 0, 0,
                 {{"OK", true, false, nullptr},
                  {"Supprimer le dossier", true, true, nullptr},
                  {"Non", false, false, nullptr}});
    poser();
    const struct {
        const char* id;
        float x;
        float w;
        Couleur fond;
    } cas[] = {
        {"modale0", 400, 150, 0xFF8B5CF6},
        {"modale1", 562, 196, 0xFFC9303E},
        {"modale2", 770, 150, 0xFF201B2C},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.id);
        const zone* z = zoneDId(c.id);
        ASSERT_TRUE(z);
        EXPECT_FLOAT_EQ(z->x, c.x);
        EXPECT_FLOAT_EQ(z->w, c.w);
        EXPECT_FLOAT_EQ(z->h, 50);
        EXPECT_EQ(fondEn(*z), c.fond);
        EXPECT_TRUE(z->action) << "a button without action still closes the dialog";
    }
}

TEST_F(Modales, LaCarteEnglobeTitreTexteEtBoutons) {
    const struct {
        const char* cas;
        int icone;
        std::string texte;
        float lignes;
    } cas[] = {
        {"sans icône, une ligne", 0, "Texte", 1},
        // 14.5 × 0.5 a character: 63 characters to a line of 460.
        {"avec icône, trois lignes", 0xE7BA, std::string(140, 'x'), 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        reinitialiserUI();
        ouvrirModale(false, "Titre", c.texte, c.icone, 0xFFF5A524, {{"OK", true, false, nullptr}});
        poser();
        const Rect carte = carteDessinee();
        EXPECT_FLOAT_EQ(carte.y + carte.h / 2, 420) << "centred once settled";
        const auto titre = surface.texteDessine("Titre");
        ASSERT_TRUE(titre);
        EXPECT_FLOAT_EQ(titre->rect.y, carte.y + 40 + (c.icone ? 78 : 0));
        const auto corps = surface.texteDessine(c.texte);
        ASSERT_TRUE(corps);
        const float hauteurCorps = 14.5F * 1.2F * c.lignes + 12;
        EXPECT_FLOAT_EQ(corps->rect.y, titre->rect.y + 22 * 1.2F + 16);
        EXPECT_FLOAT_EQ(corps->rect.h, hauteurCorps + 4);
        const zone* ok = zoneDId("modale0");
        ASSERT_TRUE(ok);
        EXPECT_FLOAT_EQ(ok->y, corps->rect.y + hauteurCorps + 30);
        EXPECT_FLOAT_EQ(ok->y + ok->h + 34, carte.y + carte.h);
    }
}
